// Menus and their items. Both are handles: copies name the same object, which its window owns.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gravelop {

/// In a caption, "&" marks the mnemonic, "&&" shows one "&", and a tab starts the key hint.
/// This makes a caption that shows any text as it is.
std::string plainCaption(std::string_view text);

class MenuItem {
public:
    void setText(std::string_view caption) const;
    /// Nothing else changes the check mark; a click does not.
    void setCheck(bool checked) const;
    void setEnable(bool enabled) const;
    /// Takes the item out of its menu. Its handles must not be used afterwards.
    void destroy() const;

    friend bool operator==(MenuItem, MenuItem) = default;

private:
    friend class Menu;
    struct Native;
    Native* native_ = nullptr;
};

class Menu {
public:
    MenuItem addItem(std::string_view caption, std::function<void()> onClick) const;
    void addSeparator() const;
    /// Destroys every item.
    void clear() const;

private:
    friend class MainWindow;
    struct Native;
    Native* native_ = nullptr;
};

} // namespace gravelop

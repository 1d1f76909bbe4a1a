// Secondary windows and their controls. All are handles to objects that the main window owns.
#pragma once

#include "toolkit/geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gravelop {

/// A window of a fixed size. Closing it hides it, and its controls keep their contents.
class Dialog {
public:
    enum class Frame { titleBar, plainBorder };

    Dialog() = default;
    Dialog(std::string_view caption, Size size, Frame frame = Frame::titleBar);

    /// Shows it modal over the main window, with the focus on its first control; returns at once.
    void openWindow() const;
    void closeWindow() const;
    bool isOpen() const;

private:
    friend class Control;
    struct Native;
    Native* native_ = nullptr;
};

class Control {
protected:
    Control() = default;

    template <typename Widget>
    Widget& create(Dialog parent, Rect place);
    template <typename Widget>
    Widget& widget() const;

private:
    void* widget_ = nullptr;
};

enum class Align { left, centre, right };

class Label : Control {
public:
    Label() = default;
    Label(Dialog parent, Rect place, std::string_view text, Align align);
    void setText(std::string_view text) const;
    void setFont(int points) const;
};

class EditText : Control {
public:
    EditText() = default;
    EditText(Dialog parent, Rect place, std::string_view text);
    void limitText(int characters) const;
    /// Selects the text too, so that typing replaces it.
    void setText(std::string_view text) const;
    std::string getText() const;
};

class DropDownList : Control {
public:
    DropDownList() = default;
    /// Starts on the first item.
    DropDownList(Dialog parent, Rect place, const std::vector<std::string>& items);
    /// Counted from 1.
    int getIndex() const;
};

/// The button that Enter presses.
class DefPushButton : Control {
public:
    DefPushButton() = default;
    DefPushButton(Dialog parent, Rect place, std::string_view caption,
                  std::function<void()> onClick);
};

/// A table with headings and grid lines, whose rows are selected whole.
class ListView : Control {
public:
    struct Column {
        std::string heading;
        int width;
        Align align;
    };

    ListView() = default;
    ListView(Dialog parent, Rect place, const std::vector<Column>& columns);
    void eraseItems() const;
    /// Appends a row, with one text for each column.
    void addLVItem(const std::vector<std::string>& texts) const;
};

} // namespace gravelop

// The main window: a menu bar above a client area that the editor paints.
#pragma once

#include "toolkit/geometry.h"
#include "toolkit/input.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"

#include <functional>
#include <string_view>

namespace gravelop {

enum class MousePointer { arrow, move };

/// A handle; the `Application` owns the window. A program has one.
class MainWindow {
public:
    struct Handlers {
        /// Draws on a picture of the client area, which still holds what was last shown. It is
        /// clipped to the piece that needs painting.
        std::function<void(Picture&)> paint;
        std::function<void()> resize;
        /// Gets nothing from outside the client area, not even during a drag.
        std::function<void(const MouseEvent&)> mouse;
        /// Answers whether the window may close, which ends the program. A log-out asks too.
        std::function<bool()> close;
    };

    MainWindow() = default;
    /// The size is that inside the frame, the menu bar included.
    MainWindow(std::string_view caption, Size size, Handlers handlers);

    Menu addMenu(std::string_view caption) const;
    /// Pixels of `keyColour` are transparent.
    void setIcon(const Picture& icon) const;

    /// Shows the window in the middle of the screen.
    void openWindow() const;
    /// Asks the window to close, as its close box does.
    void closeWindow() const;

    /// Paints the whole client area before it returns.
    void repaintFG() const;
    /// The same for a piece of it, when nothing else has changed.
    void repaintFG(Rect area) const;
    Size getClientSize() const;
    /// In client pixels, wherever the pointer is.
    Point getPointerRelPos() const;
    void setMousePointer(MousePointer pointer) const;
    /// Opens the menu at a point of the client area, and returns at once.
    void popup(Menu menu, Point at) const;

private:
    struct Native;
    Native* native_ = nullptr;
};

} // namespace gravelop

// One handler at a time.
#pragma once

#include <functional>

namespace gravelop {

/// The way by which every key, mouse event, menu choice, button and close request reaches the
/// editor. Qt goes on delivering them while a handler waits in a message box or a file dialog, and
/// even after that has been hidden. The handler is then not run, nor once the main window has gone.
void runAlone(const std::function<void()>& handler);

} // namespace gravelop

// Finds the program's windows for the toolkit's own use.
#pragma once

#include <QWidget>

namespace gravelop {

/// Null until the main window is made.
QWidget* mainWidget();

/// The window that takes the user's input: the topmost modal one, or else the main window.
QWidget* frontWindow();

} // namespace gravelop

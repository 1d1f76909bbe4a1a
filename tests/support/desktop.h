// The user's hands and eyes: real events into the program's windows, and what those windows show.
#pragma once

#include "toolkit/geometry.h"
#include "toolkit/picture.h"

#include <QAction>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gravelop::desktop {

using Texts = std::vector<std::string>;

/// Lets Qt deliver whatever is pending.
void settle();

QWidget& mainWindow();
QWidget& clientArea();
/// The menu or window that has the keyboard.
QWidget& front();
std::string frontTitle();
void resizeClient(Size size);

void press(int key, Qt::KeyboardModifiers modifiers = {});
/// Presses the key of each character.
void type(std::string_view keys);

// Points are in client pixels.
void moveTo(Point at, Qt::KeyboardModifiers modifiers = {});
void buttonDown(Point at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
void buttonUp(Point at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
/// A whole step is 120.
void turnWheel(Point at, int angle, Qt::KeyboardModifiers modifiers = {});

// Menus and items go by their labels as shown, without the key hints. A separator is "-".
Texts menuTitles();
QList<QAction*> actionsOf(std::string_view menu);
Texts itemsOf(std::string_view menu, bool (QAction::*having)() const = &QAction::isVisible);
Texts checkedIn(std::string_view menu);
void choose(std::string_view menu, std::string_view item);

/// Types the texts over those in the fields of the front window, in order.
void fillIn(const Texts& texts);
Texts fieldTexts();
Texts labelTexts();
/// The rows of the front window's list with this index, the columns joined by "|".
Texts listRows(int list);

/// The pixel as it is on screen, without a new paint.
Colour screenPixel(Point at);

/// All of the main window likewise, in the pixels of the screen.
QImage screenImage();

/// Calls back at each paint of the client area, for as long as the result lives.
[[nodiscard]] std::unique_ptr<QObject> watchPaints(std::function<void()> onPaint);

} // namespace gravelop::desktop

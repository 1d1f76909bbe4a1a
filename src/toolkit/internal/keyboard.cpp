// Turns Qt's key events into one virtual-key code for each key-down.
#include "toolkit/internal/keyboard.h"

#include "toolkit/internal/front_window.h"
#include "toolkit/internal/run_alone.h"

#include <QApplication>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace gravelop {
namespace {

constexpr const char* listenedTo = "gravelopKeys";

constexpr auto namedKeys = std::to_array<std::pair<int, Key>>({
    {Qt::Key_Backspace, Key::backspace},
    {Qt::Key_Return, Key::enter},
    {Qt::Key_Enter, Key::enter},
    {Qt::Key_Escape, Key::escape},
    {Qt::Key_Space, Key::space},
    {Qt::Key_PageUp, Key::pageUp},
    {Qt::Key_PageDown, Key::pageDown},
    {Qt::Key_Left, Key::left},
    {Qt::Key_Up, Key::up},
    {Qt::Key_Right, Key::right},
    {Qt::Key_Down, Key::down},
    {Qt::Key_F1, Key::f1},
    {Qt::Key_Plus, Key::plus},
    {Qt::Key_Equal, Key::plus},
    {Qt::Key_Minus, Key::minus},
    {Qt::Key_Underscore, Key::minus},
});

/// Qt names a key for what it types. Where that is a sign on a digit key, or a letter of another
/// alphabet, the key's place on the keyboard tells which it is. The scan codes are those that X11
/// and Wayland give.
Key keyByPlace(const QKeyEvent& event) {
    struct Row {
        quint32 firstScanCode;
        std::string_view keys;
    };
    constexpr Row digits{10, "1234567890"};
    constexpr std::array letters{Row{24, "QWERTYUIOP"}, Row{38, "ASDFGHJKL"}, Row{52, "ZXCVBNM"}};

    const auto keyIn = [&](Row row) {
        const quint32 place = event.nativeScanCode() - row.firstScanCode;
        return place < row.keys.size() ? keyOf(row.keys[place]) : Key::other;
    };
    // The Greek keyboard has a sign in the place of Q, and the Hebrew one in those of Q and W.
    constexpr auto signs =
        std::to_array<std::pair<quint32, int>>({{24, ';'}, {24, '/'}, {25, '\''}});
    if ((event.key() < Qt::Key_Escape && QChar::isLetter(event.key())) ||
        std::ranges::count(signs, std::pair{event.nativeScanCode(), event.key()}))
        for (const Row& row : letters)
            if (keyIn(row) != Key::other)
                return keyIn(row);
    return keyIn(digits);
}

Key virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool onPad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return keyOf(static_cast<char>(key));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return onPad ? padKeyOf(static_cast<char>(key)) : keyOf(static_cast<char>(key));
    if (onPad && key == Qt::Key_Plus)
        return Key::padPlus;
    if (onPad && key == Qt::Key_Minus)
        return Key::padMinus;
    const auto* named = std::ranges::find(namedKeys, key, &std::pair<int, Key>::first);
    return named != namedKeys.end() ? named->second : keyByPlace(event);
}

bool menuIsOpen() {
    return QApplication::activePopupWidget() ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

/// The window whose keys are the editor's at this moment, if any.
QWidget* listeningWindow() {
    QWidget* front = frontWindow();
    return front && front->property(listenedTo).toBool() && !menuIsOpen() ? front : nullptr;
}

} // namespace

void Keyboard::listenTo(QWidget& window) {
    window.setProperty(listenedTo, true);
}

bool Keyboard::eventFilter(QObject* receiver, QEvent* event) {
    // A key visits its window once, and then any number of widgets. Alt with a menu's letter
    // visits none: it only opens the menu.
    if (event->type() == QEvent::KeyPress && receiver->isWindowType())
        return keyPressed(*static_cast<QWindow*>(receiver), *static_cast<QKeyEvent*>(event));
    return false;
}

bool Keyboard::keyPressed(const QWindow& window, const QKeyEvent& event) {
    if (isStrayRepeat(event))
        return true;
    QWidget* listening = listeningWindow();
    if (!listening || listening->windowHandle() != &window)
        return false;
    // Qt misses the focus if that came back while a dialog was still open, as KWin lets it.
    // Alt would then open no menu.
    QApplication::setActiveWindow(listening);
    runAlone([&] {
        onKeyDown({.key = virtualKey(event),
                   .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                   .control = event.modifiers().testFlag(Qt::ControlModifier)});
    });
    return listeningWindow() != listening;
}

/// A key held a little too long must not go on to act in the window that it opened or uncovered.
/// Nor must F1 start one viewer after another while the first is still on its way.
bool Keyboard::isStrayRepeat(const QKeyEvent& event) {
    // Other popups, such as the suggestions under a file name, belong to their window.
    QWidget* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QWidget* place = menu ? menu : frontWindow();
    if (event.isAutoRepeat())
        return place != pressedIn_ || event.nativeScanCode() != pressedKey_ ||
               event.key() == Qt::Key_F1;
    pressedIn_ = place;
    pressedKey_ = event.nativeScanCode();
    return false;
}

} // namespace gravelop

// Drives the program's windows on Qt's offscreen platform.
#include "support/desktop.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <stdexcept>

namespace gravelop::desktop {
namespace {

// Before the first Application is made. A developer can still name a platform, to watch.
const bool offscreen =
    !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qputenv("QT_QPA_PLATFORM", "offscreen");

// Finds the main window by its menu bar, so an editor has to be running. The other helpers reach
// that window through here.
QMenuBar& menuBar() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (auto* bar = window->findChild<QMenuBar*>())
            return *bar;
    throw std::logic_error("there is no main window");
}

std::string labelOf(const QAction* action) {
    // Cuts the key hint off at the tab, then takes out the mnemonic marks: "&File" becomes "File",
    // and a doubled mark leaves one, so "Q&&A" becomes "Q&A".
    static const QRegularExpression mnemonic("&(.)");
    const QString label = action->text().section('\t', 0, 0).replace(mnemonic, "\\1");
    return action->isSeparator() ? "-" : label.toStdString();
}

// The label has to match exactly, down to a trailing space. A wrong one throws, so a misspelt
// label cannot pass unnoticed.
QAction& labelled(const QList<QAction*>& actions, std::string_view label) {
    for (QAction* action : actions)
        if (labelOf(action) == label)
            return *action;
    throw std::logic_error("there is no menu or item " + std::string(label));
}

// One step to the parent is enough, because clientArea returns a direct child of the main window.
QPoint inWindow(Point at) {
    return clientArea().mapToParent(QPoint(at.x, at.y));
}

void sendMouse(QEvent::Type type, Point at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    static int time = 0;
    Qt::MouseButtons held = QGuiApplication::mouseButtons();
    // Qt wants the buttons held after the event: a press adds its button and a release takes it
    // away. A move passes NoButton, which changes nothing, so a button that is down stays down.
    held.setFlag(button, type == QEvent::MouseButtonPress);
    const QPoint global = mainWindow().mapToGlobal(inWindow(at));
    qt_handleMouseEvent(mainWindow().windowHandle(), inWindow(at), global, held, button, type,
                        modifiers, ++time);
    // Keeps the global cursor position in step, for code that asks for it instead of reading the
    // event.
    QCursor::setPos(global);
    settle();
}

// The cast to a reference throws if the paint device is not a QImage, as it is with Qt's raster
// painting.
const QImage& backingImage() {
    return dynamic_cast<const QImage&>(*mainWindow().backingStore()->paintDevice());
}

template <typename Widget>
Texts textsInFront() {
    Texts texts;
    for (const Widget* widget : front().findChildren<Widget*>())
        texts.push_back(widget->text().toStdString());
    return texts;
}

} // namespace

// Returns when nothing is pending. It does not wait for timers that are yet to fire.
void settle() {
    QCoreApplication::processEvents();
}

QWidget& mainWindow() {
    return *menuBar().window();
}

QWidget& clientArea() {
    // Dialogs can be children of the main window too, so windows are passed over along with the
    // menu bar.
    for (QWidget* child : mainWindow().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child != &menuBar())
            return *child;
    throw std::logic_error("there is no client area");
}

QWidget& front() {
    // The popup comes first, because an open menu takes the keys even over a modal dialog.
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
        if (window)
            return *window;
    return mainWindow();
}

std::string frontTitle() {
    return front().windowTitle().toStdString();
}

void resizeClient(Size size) {
    mainWindow().resize(size.width, size.height + menuBar().height());
    settle();
}

void press(int key, Qt::KeyboardModifiers modifiers) {
    // Here no window manager hands the focus back when a dialog closes.
    if (!QApplication::activePopupWidget() && !front().isActiveWindow()) {
        front().activateWindow();
        settle();
    }
    // Below Key_Escape, Qt's key codes are character codes, so 'G' also carries the text "G". With
    // Control or the keypad modifier the text stays empty.
    const bool printable = key < Qt::Key_Escape && !(modifiers & ~Qt::ShiftModifier);
    const QString text = printable ? QString(QChar(key)) : QString();
    // front() is asked again for the release: if the press closed a window, the release goes to
    // the one that is now in front.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(front().windowHandle(), type, key, modifiers, text);
    settle();
}

// Letters must be capitals, since Qt's codes for the letter keys are those of the capitals.
void type(std::string_view keys) {
    for (const char key : keys)
        press(key);
}

// Between buttonDown and buttonUp this makes a drag, because the held buttons are kept.
void moveTo(Point at, Qt::KeyboardModifiers modifiers) {
    sendMouse(QEvent::MouseMove, at, Qt::NoButton, modifiers);
}

void buttonDown(Point at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    sendMouse(QEvent::MouseButtonPress, at, button, modifiers);
}

void buttonUp(Point at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    sendMouse(QEvent::MouseButtonRelease, at, button, modifiers);
}

// Unlike the other input helpers this one does not settle. The event is handled before the return,
// but repaints that it asks for may still be pending.
void turnWheel(Point at, int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(inWindow(at), mainWindow().mapToGlobal(inWindow(at)), {}, {0, angle},
                      QGuiApplication::mouseButtons(), modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mainWindow().windowHandle(), &event);
}

Texts menuTitles() {
    Texts titles;
    for (const QAction* action : menuBar().actions())
        titles.push_back(labelOf(action));
    return titles;
}

QList<QAction*> actionsOf(std::string_view menu) {
    return labelled(menuBar().actions(), menu).menu()->actions();
}

Texts itemsOf(std::string_view menu, bool (QAction::*having)() const) {
    Texts labels;
    for (const QAction* action : actionsOf(menu))
        if ((action->*having)())
            labels.push_back(labelOf(action));
    return labels;
}

Texts checkedIn(std::string_view menu) {
    return itemsOf(menu, &QAction::isChecked);
}

void choose(std::string_view menu, std::string_view item) {
    // Triggers the action without opening its menu. A disabled item is silently ignored, while a
    // missing one throws.
    labelled(actionsOf(menu), item).trigger();
    settle();
}

void fillIn(const Texts& texts) {
    const QList<QLineEdit*> fields = front().findChildren<QLineEdit*>();
    for (int i = 0; i < std::ssize(texts); ++i) {
        fields.at(i)->clear();
        // insert runs the field's validator, as typing does, while setText would bypass it. A text
        // that the validator refuses leaves the field empty.
        fields.at(i)->insert(QString::fromStdString(texts[i]));
    }
}

Texts fieldTexts() {
    return textsInFront<QLineEdit>();
}

Texts labelTexts() {
    return textsInFront<QLabel>();
}

Texts listRows(int list) {
    const QTableWidget& table = *front().findChildren<QTableWidget*>().at(list);
    Texts rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(
            (table.item(row, 0)->text() + "|" + table.item(row, 1)->text()).toStdString());
    return rows;
}

Colour screenPixel(Point at) {
    // The point is used as an image position without scaling, which holds while one logical pixel
    // is one device pixel.
    return Colour{backingImage().pixel(inWindow(at))};
}

QImage screenImage() {
    // A deep copy, so later painting does not change the result.
    return backingImage().copy();
}

std::unique_ptr<QObject> watchPaints(std::function<void()> onPaint) {
    struct Watcher : QObject {
        std::function<void()> onPaint;

        bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                onPaint();
            // Lets the event through to the client area. The filter runs first, so onPaint is
            // called before the area handles that paint.
            return false;
        }
    };
    auto watcher = std::make_unique<Watcher>();
    watcher->onPaint = std::move(onPaint);
    // Qt drops a destroyed object from the event filters, so the callbacks end when the caller
    // lets go of the watcher.
    clientArea().installEventFilter(watcher.get());
    return watcher;
}

} // namespace gravelop::desktop

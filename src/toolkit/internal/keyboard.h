// Picks the key-downs that are the editor's out of all that Qt delivers.
#pragma once

#include "toolkit/input.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace gravelop {

/// An event filter for the whole application.
class Keyboard : public QObject {
public:
    std::function<void(KeyEvent)> onKeyDown = [](KeyEvent) {};

    /// Lets the keys typed into this window reach `onKeyDown`. Those of other windows, such as
    /// file dialogs and message boxes, never do.
    static void listenTo(QWidget& window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    /// Returns whether the event is used up.
    bool keyPressed(const QWindow& window, const QKeyEvent& event);
    bool isStrayRepeat(const QKeyEvent& event);

    QPointer<QWidget> pressedIn_;
    quint32 pressedKey_ = 0;
};

} // namespace gravelop

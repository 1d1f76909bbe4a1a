// Painting the client area, and turning Qt's mouse events into the toolkit's.
#include "toolkit/internal/client_area.h"

#include "toolkit/internal/qt_types.h"
#include "toolkit/internal/run_alone.h"

#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace gravelop {

ClientArea::ClientArea(QWidget* parent, const MainWindow::Handlers& handlers)
    : QWidget(parent), handlers_(handlers) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void ClientArea::paintEvent(QPaintEvent* event) {
    const QRect asked = event->rect();
    const Rect area =
        overlap(rectAt({asked.x(), asked.y()}, {asked.width(), asked.height()}), picture_.bounds());
    picture_.setClip(area);
    handlers_.paint(picture_);

    // A band at a time stays in the processor's cache, where a second copy of the whole would not.
    // Without a smoothing hint, Qt repeats pixels on a high-density screen.
    constexpr int bandHeight = 16;
    QPainter painter(this);
    for (int top = area.top; top < area.bottom; top += bandHeight) {
        const Rect band = overlap({0, top, width(), top + bandHeight}, area);
        painter.drawImage(band.left, top, toQImage(picture_, band));
    }
}

void ClientArea::resizeEvent(QResizeEvent* /*event*/) {
    picture_.reset({width(), height()});
    handlers_.resize();
}

void ClientArea::wheelEvent(QWheelEvent* event) {
    // While Alt is held, Qt reports the wheel as turning sideways.
    const QPoint delta = event->angleDelta();
    const int turn = delta.y() + (event->modifiers().testFlag(Qt::AltModifier) ? delta.x() : 0);
    const bool reversed = turn != 0 && (turn < 0) != (wheelTurn_ < 0);
    wheelTurn_ = reversed ? turn : wheelTurn_ + turn;
    const int steps = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        report(*event, steps);
}

void ClientArea::report(const QSinglePointEvent& event, int wheelSteps) const {
    const Point at{qFloor(event.position().x()), qFloor(event.position().y())};
    if (!rect().contains(at.x, at.y))
        return;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    runAlone([&] {
        handlers_.mouse({.at = at,
                         .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                         .control = event.modifiers().testFlag(Qt::ControlModifier),
                         .leftHeld = event.buttons().testFlag(Qt::LeftButton),
                         .rightHeld = event.buttons().testFlag(Qt::RightButton),
                         .middleHeld = event.buttons().testFlag(Qt::MiddleButton),
                         .leftReleased = released && event.button() == Qt::LeftButton,
                         .rightPressed = !released && event.button() == Qt::RightButton,
                         .wheel = wheelSteps});
    });
}

} // namespace gravelop

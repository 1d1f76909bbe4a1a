// Drops the second half of a double click whose first half went to another window.
#include "toolkit/internal/stray_clicks.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <utility>

namespace gravelop {

bool StrayClicks::eventFilter(QObject* receiver, QEvent* event) {
    const bool pressed =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Qt hands a press to the native window first and then to the widgets in it, so looking at
    // windows alone counts it once.
    if (!pressed || !receiver->isWindowType())
        return false;
    const auto& press = *static_cast<QMouseEvent*>(event);
    if (receiver != window_ && isSecondHalf(press))
        return true;
    // A dropped press never gets here, so the next one is still measured against the last press
    // let through.
    window_ = receiver;
    button_ = press.button();
    place_ = press.globalPosition();
    time_ = press.timestamp();
    return false;
}

bool StrayClicks::isSecondHalf(const QMouseEvent& press) const {
    const QStyleHints& limits = *QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - place_;
    // The times are unsigned: a press stamped before the recorded one wraps to a huge difference
    // and passes.
    return press.button() == button_ &&
           std::cmp_less(press.timestamp() - time_, limits.mouseDoubleClickInterval()) &&
           std::max(qAbs(moved.x()), qAbs(moved.y())) <= limits.mouseDoubleClickDistance();
}

} // namespace gravelop

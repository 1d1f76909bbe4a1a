// Keeps the two halves of a double click in one window.
#pragma once

#include <QMouseEvent>
#include <QPointer>

namespace gravelop {

/// An event filter for the whole application. When the first click closes a menu or a message box,
/// the second must not act on what it uncovers. That press is dropped; Qt then drops its moves and
/// its release.
class StrayClicks : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool isSecondHalf(const QMouseEvent& press) const;

    // The last press that was let through.
    QPointer<QObject> window_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPointF place_;
    quint64 time_ = 0;
};

} // namespace gravelop

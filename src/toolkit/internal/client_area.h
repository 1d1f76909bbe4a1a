// The part of the main window below the menu bar: shows a picture and reports the mouse.
#pragma once

#include "toolkit/main_window.h"

#include <QMouseEvent>
#include <QWidget>

namespace gravelop {

class ClientArea : public QWidget {
public:
    /// The handlers must outlive the widget.
    ClientArea(QWidget* parent, const MainWindow::Handlers& handlers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { report(*event); }
    void mousePressEvent(QMouseEvent* event) override { report(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { report(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { report(*event); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void report(const QSinglePointEvent& event, int wheelSteps = 0) const;

    const MainWindow::Handlers& handlers_;
    Picture picture_;
    int wheelTurn_ = 0; // what has been turned short of a whole step
};

} // namespace gravelop

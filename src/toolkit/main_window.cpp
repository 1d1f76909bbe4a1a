// The main window.
#include "toolkit/main_window.h"

#include "toolkit/internal/client_area.h"
#include "toolkit/internal/front_window.h"
#include "toolkit/internal/keyboard.h"
#include "toolkit/internal/native_menu.h"
#include "toolkit/internal/qt_types.h"
#include "toolkit/internal/run_alone.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QVBoxLayout>

namespace gravelop {
namespace {

QPointer<QWidget> theMainWidget;

/// While the bar has the focus, the keys are its own. Qt forgets to take the focus from it when the
/// user has been to another window meanwhile, and in some other ways that leave no title lit.
struct MenuBar : QMenuBar {
    using QMenuBar::QMenuBar;

    void focusInEvent(QFocusEvent* event) override {
        QMenuBar::focusInEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason)
            focusNextChild();
    }

    void paintEvent(QPaintEvent* event) override {
        QMenuBar::paintEvent(event);
        if (hasFocus() && !activeAction())
            focusNextChild();
    }
};

} // namespace

QWidget* mainWidget() {
    return theMainWidget;
}

QWidget* frontWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : mainWidget();
}

struct MainWindow::Native : QWidget {
    explicit Native(Handlers given) : handlers(std::move(given)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->setMenuBar(menuBar);
        layout->addWidget(client);
        connect(qApp, &QGuiApplication::commitDataRequest, this, &Native::logOut);
    }

    /// The only way in which the window goes, and the program ends.
    void closeIfAgreed() {
        if (frontWindow() != this || !handlers.close())
            return;
        hide();
        QApplication::exit();
    }

    /// Takes close requests before the widget does. While `closeEvent` waited for an answer, Qt
    /// would grant a second request without asking.
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        runAlone([this] { closeIfAgreed(); });
        event->ignore();
        return true;
    }

    void logOut(QSessionManager& desktop) {
        if (!desktop.allowsInteraction())
            return;
        runAlone([this] { closeIfAgreed(); });
        if (isVisible())
            desktop.cancel();
    }

    Handlers handlers;
    QMenuBar* menuBar = new MenuBar(this);
    ClientArea* client = new ClientArea(this, handlers);
};

MainWindow::MainWindow(std::string_view caption, Size size, Handlers handlers)
    : native_(new Native(std::move(handlers))) {
    native_->setWindowTitle(toQString(caption));
    native_->resize(size.width, size.height);
    Keyboard::listenTo(*native_);
    theMainWidget = native_;
}

Menu MainWindow::addMenu(std::string_view caption) const {
    Menu menu;
    menu.native_ = new Menu::Native(toQString(caption), native_);
    native_->menuBar->addMenu(menu.native_);
    return menu;
}

void MainWindow::setIcon(const Picture& icon) const {
    QImage image = toQImage(icon, icon.bounds()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        std::ranges::replace(rowOf(image, y), keyColour, Colour{0});
    native_->setWindowIcon(QPixmap::fromImage(image));
}

void MainWindow::openWindow() const {
    const QRect screen = native_->screen()->availableGeometry();
    const QPoint centred = screen.center() - native_->rect().center();
    native_->move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
    native_->show();
    native_->windowHandle()->installEventFilter(native_);
}

void MainWindow::closeWindow() const {
    native_->closeIfAgreed();
}

void MainWindow::repaintFG() const {
    native_->client->repaint();
}

void MainWindow::repaintFG(Rect area) const {
    // At a screen scale such as 1.5, Qt may round the area's edges inwards.
    native_->client->repaint(toQRect(grown(area, 1)));
}

Size MainWindow::getClientSize() const {
    return {native_->client->width(), native_->client->height()};
}

Point MainWindow::getPointerRelPos() const {
    const QPoint pointer = native_->client->mapFromGlobal(QCursor::pos());
    return {pointer.x(), pointer.y()};
}

void MainWindow::setMousePointer(MousePointer pointer) const {
    native_->client->setCursor(pointer == MousePointer::move ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void MainWindow::popup(Menu menu, Point at) const {
    menu.native_->popup(native_->client->mapToGlobal(QPoint(at.x, at.y)));
}

} // namespace gravelop

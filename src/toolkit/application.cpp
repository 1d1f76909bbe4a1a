// Setting Qt up, running it and asking it about the desktop.
#include "toolkit/application.h"

#include "toolkit/internal/front_window.h"
#include "toolkit/internal/keyboard.h"
#include "toolkit/internal/qt_types.h"
#include "toolkit/internal/stray_clicks.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProxyStyle>
#include <QSettings>
#include <QUrl>

#include <array>

namespace gravelop {
namespace {

/// Qt would lay a long menu out in columns, even beyond the edge of the screen.
struct ScrollingMenus : QProxyStyle {
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

struct Application::Native {
    // Qt gets none of the real arguments: it would act on some of them.
    std::string name = "gravelop";
    std::array<char*, 2> argv{name.data(), nullptr};
    int argc = 1;
    QApplication qt{argc, argv.data()};
    Keyboard keyboard;
    StrayClicks strayClicks;
};

Application::Application() : native_(std::make_unique<Native>()) {
    // Qt's file dialog would keep a settings file. This sends it to a place that takes no writes.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ":/nowhere");
    // Keys and the client area count on a menu bar inside the window, not one on the desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ScrollingMenus);
    native_->qt.installEventFilter(&native_->keyboard);
    native_->qt.installEventFilter(&native_->strayClicks);
}

Application::~Application() {
    delete mainWidget();
}

void Application::onKeyDown(std::function<void(KeyEvent)> handler) {
    native_->keyboard.onKeyDown = std::move(handler);
}

void Application::run() {
    QApplication::exec();
}

std::filesystem::path programFolder() {
    return toPath(QCoreApplication::applicationDirPath());
}

Colour buttonFaceColour() {
    // Black text goes on this colour, and could not be read on that of a dark theme.
    constexpr int darkestLegible = 128;
    constexpr Colour lightFace = rgb(239, 239, 239);
    const QColor face = QApplication::palette().color(QPalette::Button);
    return face.lightness() >= darkestLegible ? Colour{face.rgb()} : lightFace;
}

std::string qtVersion() {
    return qVersion();
}

void shellExecute(const std::filesystem::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(file)));
}

} // namespace gravelop

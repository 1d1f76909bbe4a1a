// Setting Qt up, running it and asking it about the desktop.
#include "toolkit/application.h"

#include "toolkit/internal/front_window.h"
#include "toolkit/internal/keyboard.h"
#include "toolkit/internal/qt_types.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include <array>

namespace gravelop {

struct Application::Native {
    // Qt gets none of the real arguments: it would act on some of them.
    std::string name = "gravelop";
    std::array<char*, 2> argv{name.data(), nullptr};
    int argc = 1;
    QApplication qt{argc, argv.data()};
    Keyboard keyboard;
};

Application::Application() : native_(std::make_unique<Native>()) {
    // Qt's file dialog would keep a settings file. This sends it to a place that takes no writes.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ":/nowhere");
    // Keys and the client area count on a menu bar inside the window, not one on the desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    native_->qt.installEventFilter(&native_->keyboard);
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

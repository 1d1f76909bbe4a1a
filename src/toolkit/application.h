// The toolkit as a whole: its life, its event loop, and what it knows of the desktop.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/input.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gravelop {

/// Must exist while any window is used or any text is drawn. The windows end with it.
class Application {
public:
    Application();
    ~Application();

    /// Gets each key-down in the main window or a `Dialog` once, before the control does.
    void onKeyDown(std::function<void(KeyEvent)> handler);

    /// Dispatches events until the main window has closed.
    static void run();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

/// The real folder of the program file, however the program was started.
std::filesystem::path programFolder();

Colour buttonFaceColour();

std::string qtVersion();

/// Opens the file with the program that the desktop keeps for its kind.
void shellExecute(const std::filesystem::path& file);

} // namespace gravelop

// Starts the editor.
#include "shell/start_up.h"

#include "core/state.h"
#include "core/ui.h"
#include "level/close.h"
#include "level/document_list.h"
#include "shell/dialogs.h"
#include "shell/icon.h"
#include "shell/keyboard_map.h"
#include "shell/menus.h"
#include "shell/sprite_choice.h"
#include "view/mouse.h"
#include "view/viewport.h"

namespace gravelop {
namespace {

// Makes the parts of the editor and connects them before the event loop runs. The main window has
// to come first, because createMenus adds its menus to it. It is opened last, when the menus,
// dialogs, status strip and handlers are all in place.
void createMainWindow() {
    ui.mainWindow =
        MainWindow("Gravelop  |  The Vostrel's Editor  |  Version 1.3", {800, 600},
                   {.paint = levPaint, .resize = levResize, .mouse = levMouse, .close = mainClose});
    ui.mainWindow.setIcon(programIcon());
}

void prepareStatusStrip() {
    constexpr int fontPoints = 10;
    // Kept in status and used behind the text too, so both have the same colour.
    status.btnFaceColour = buttonFaceColour();
    status.statusStrip.setFont(fontPoints);
    status.statusStrip.setTextBackground(status.btnFaceColour);
}

} // namespace

void startUp(Application& application) {
    // Must be set before Help is used, which builds the path of its file from it.
    programDir = programFolder();
    createMainWindow();
    createMenus();
    createDialogs();
    prepareStatusStrip();
    enableLevelFileItems();

    spriteChoices.onSprite = mSpritesXSel;
    spriteChoices.onOtherSprite = mSpritesOtherSel;
    application.onKeyDown(anyKey);
    ui.mainWindow.openWindow();
}

} // namespace gravelop

// The handles of the windows, menus and controls that start-up makes.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/main_window.h"
#include "toolkit/menu.h"

namespace gravelop {

// Gathers the handles in one global object, ui, through which the rest of the program reaches
// them. The menu items that stand for modes get their check marks from setMode, and
// secondaryWindowIsOpen asks the four dialogs whether one is open.
struct UserInterface {
    MainWindow mainWindow;
    Menu fileMenu, levelsMenu, spritesMenu, settingsMenu, viewMenu, toolsMenu, helpMenu;

    MenuItem newItem, openItem, saveItem, saveAsItem, closeItem, reloadAllItem, reloadSpritesItem,
        exitItem;
    MenuItem spriteModeItem, tilePaletteModeItem, gridModeItem, mapModeItem, tileSearchModeItem,
        showLinksModeItem, persistentToolsModeItem, pasteOverlayModeItem, snapPasteModeItem,
        automagicModeItem, coordinatesModeItem;
    MenuItem zoomInItem, zoomOutItem, levelStatsItem;
    MenuItem insertRowItem, deleteRowItem, insertColumnItem, deleteColumnItem, copyBlockItem,
        pasteBlockItem, rectangleItem, floodFillItem, linkItem, lettersItem, magicToolItem,
        cancelItem;
    MenuItem usingHelpItem, aboutItem;

    Dialog newLevelDialog;
    DropDownList episodeList;
    EditText widthEdit, heightEdit;
    DefPushButton newLevelOK;

    Dialog spriteDialog;
    EditText spriteEdit;
    DefPushButton spriteOK;

    Dialog statsWindow;
    Label statsLabels, statsValues;
    ListView statsItemList, statsCategoryList, statsSpriteList;

    Dialog aboutWindow;
    Label aboutLogo, aboutTagline, aboutText;
};

// The table in modes.cpp is constexpr and binds references to members of this object, which works
// only because it has static storage.
inline UserInterface ui;

// Names the dialogs one by one, so a dialog added to the struct counts only once it is added here.
inline bool secondaryWindowIsOpen() {
    return ui.newLevelDialog.isOpen() || ui.spriteDialog.isOpen() || ui.statsWindow.isOpen() ||
           ui.aboutWindow.isOpen();
}

} // namespace gravelop

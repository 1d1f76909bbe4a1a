// Keeps the list of levels, and the Levels menu with it.
#include "level/document_list.h"

#include "core/state.h"
#include "core/ui.h"
#include "view/activation.h"
#include "view/layers.h"
#include "view/sprites_menu.h"
#include "view/status_strip.h"
#include "view/viewport.h"

namespace gravelop {
namespace {

// Keeps three things in step: the list of open levels, the pointer to the current one and the menu
// items that lead to them. `finishOpen` and `switchLevel` set the pointer first and then call
// `showCurrentLevel`, which works on whatever is current. `removeCurrentLevel` leaves that call to
// its caller, so several levels can be closed in a row without showing each.
void mLevelsXSel(LevelDocument& level) {
    if (&level != documents.curLev)
        switchLevel(level);
}

} // namespace

void finishOpen(LevelDocument opened) {
    // From here on the menu handler and `curLev` refer to the element in the list. A `std::list`
    // never moves its elements, so both stay valid while other levels come and go.
    LevelDocument& level = documents.levels.emplace_back(std::move(opened));
    level.image.reset(level.pixelSize());
    putTiles(level);
    level.menuItem = ui.levelsMenu.addItem(plainCaption(level.fileName.string()),
                                           [&level] { mLevelsXSel(level); });
    documents.curLev = &level;
    enableLevelFileItems();
    showCurrentLevel();
}

void switchLevel(LevelDocument& level) {
    documents.curLev = &level;
    showBusy("Switching Levels  ----  " + level.fileName.string());
    showCurrentLevel();
}

void showCurrentLevel() {
    if (!levelIsOpen()) {
        showStatus();
        return;
    }
    finishFocus();
    setStatus();
    // The zoom or the window's size may have changed since this document was last shown.
    levConstrain();
}

void removeCurrentLevel() {
    std::list<LevelDocument>& levels = documents.levels;
    showBusy("Closing Level  ----  " + currentLevel().fileName.string());
    // The item's handler holds a reference to the level, so the item goes before the level is
    // erased.
    currentLevel().menuItem.destroy();
    layers = {};

    const auto next = levels.erase(currentPlace());
    if (levels.empty()) {
        documents.curLev = nullptr;
        emptySpritesMenu();
    } else {
        // Closing the last in the list makes the new last one current.
        documents.curLev = next != levels.end() ? &*next : &levels.back();
    }
    chooseShownDocument();
    enableLevelFileItems();
}

void enableLevelFileItems() {
    const std::array levelFileItems{ui.saveItem, ui.saveAsItem, ui.closeItem, ui.reloadAllItem,
                                    ui.reloadSpritesItem};
    for (const MenuItem item : levelFileItems)
        item.setEnable(levelIsOpen());
}

} // namespace gravelop

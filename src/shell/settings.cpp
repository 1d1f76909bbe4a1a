// Each toggle names its mode, when it may change, and what must follow the change.
#include "shell/settings.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/activation.h"
#include "view/layers.h"
#include "view/mouse.h"
#include "view/status_strip.h"
#include "view/tools/blocks.h"
#include "view/viewport.h"

namespace gravelop {
namespace {

// Flips the modes of the Settings menu. Each handler hands toggle its flag, whether a change is
// allowed now, and perhaps a function to run afterwards. That function runs after the flip, so it
// sees the new value, and the status is shown last.
void toggle(bool& mode, bool allowed, void (*follow)() = nullptr) {
    if (!allowed)
        return;
    setMode(mode, !mode);
    if (follow)
        follow();
    showStatus();
}

// The two paste modes can change only while Paste Block is the armed tool of an open level.
bool pasteIsArmed() {
    return levelIsOpen() && tool.armed() && tool.toolMenuItem == ui.pasteBlockItem;
}

void redrawOverlays() {
    addExtras();
}

// The mode has already changed here, so the clicks a tool still had left are dropped on entering
// the palette and not on leaving it.
void switchPalette() {
    if (modes.tilePaletteMode)
        tool.toolClicksLeft = 0;
    rebuildView();
    levConstrain();
}

// Only switching on sets the origin, to the cell under the pointer at that moment.
void snapToPointer() {
    if (modes.snapPasteMode)
        setSnapOrigin(cellAt(ui.mainWindow.getPointerRelPos()));
}

} // namespace

void mSettingsSpriteModeSel() {
    toggle(modes.spriteMode, levelIsShown());
}

void mSettingsTilePaletteModeSel() {
    toggle(modes.tilePaletteMode, levelIsOpen(), switchPalette);
}

void mSettingsGridModeSel() {
    toggle(modes.gridMode, levelIsShown(), redrawOverlays);
}

void mSettingsMapModeSel() {
    toggle(modes.mapMode, levelIsShown(), addSprites);
}

void mSettingsTileSearchModeSel() {
    toggle(modes.tileSearchMode, levelIsShown(), redrawOverlays);
}

void mSettingsShowLinksModeSel() {
    toggle(modes.showLinksMode, levelIsShown(), addSprites);
}

void mSettingsPersistentToolsModeSel() {
    toggle(modes.persistentToolsMode, levelIsShown());
}

void mSettingsPasteOverlayModeSel() {
    toggle(modes.pasteOverlayMode, pasteIsArmed());
}

void mSettingsSnapPasteModeSel() {
    toggle(modes.snapPasteMode, pasteIsArmed(), snapToPointer);
}

void mSettingsAutomagicModeSel() {
    // Needs neither a level nor an armed tool, unlike the other modes.
    toggle(modes.automagicMode, true);
}

void mSettingsCoordModeSel() {
    toggle(modes.coordinatesMode, levelIsOpen(), refreshPointer);
}

} // namespace gravelop

// Keeps each mode and its check mark together.
#include "core/modes.h"

#include "core/ui.h"

#include <array>

namespace gravelop {
namespace {

// Ties each mode by reference to its menu item and to the mode it rules out. setMode finds the
// entry by the address of the flag, so it must be given the member of modes itself, not a copy.
// Map Mode and Show Links rule each other out; Tile Palette Mode clears Sprite Mode, but not the
// reverse.
struct ModeItem {
    const bool& mode;
    const MenuItem& item;
    bool* rulesOut = nullptr;
};

constexpr auto modeItems = std::to_array<ModeItem>({
    {modes.spriteMode, ui.spriteModeItem},
    {modes.tilePaletteMode, ui.tilePaletteModeItem, &modes.spriteMode},
    {modes.gridMode, ui.gridModeItem},
    {modes.mapMode, ui.mapModeItem, &modes.showLinksMode}, // Map Mode draws no links
    {modes.tileSearchMode, ui.tileSearchModeItem},
    {modes.showLinksMode, ui.showLinksModeItem, &modes.mapMode},
    {modes.persistentToolsMode, ui.persistentToolsModeItem},
    {modes.pasteOverlayMode, ui.pasteOverlayModeItem},
    {modes.snapPasteMode, ui.snapPasteModeItem},
    {modes.automagicMode, ui.automagicModeItem},
    {modes.coordinatesMode, ui.coordinatesModeItem},
});

} // namespace

void setMode(bool& mode, bool on) {
    mode = on;
    for (const ModeItem& entry : modeItems)
        if (on && &entry.mode == &mode && entry.rulesOut)
            *entry.rulesOut = false;
    // Sets all the marks again, since the mode ruled out has changed as well.
    for (const ModeItem& entry : modeItems)
        entry.item.setCheck(entry.mode);
}

void endPasteModes() {
    setMode(modes.pasteOverlayMode, false);
    setMode(modes.snapPasteMode, false);
}

} // namespace gravelop

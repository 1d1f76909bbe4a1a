// Activates the current level.
#include "view/activation.h"

#include "core/documents.h"
#include "core/modes.h"
#include "view/layers.h"
#include "view/sprites_menu.h"

namespace gravelop {
namespace {

/// The game keeps its world map as level 80, whose sprite plane holds level numbers.
bool isWorldMap(const LevelDocument& level) {
    constexpr std::size_t extensionLength = std::string_view(".ck1").size();
    const std::string name = level.fileName.string();
    return name.substr(0, name.size() - std::min(name.size(), extensionLength)).ends_with("80");
}

} // namespace

void chooseShownDocument() {
    const bool palette = levelIsOpen() && modes.tilePaletteMode;
    documents.viewLev = palette ? &paletteOf(currentLevel().episode) : documents.curLev;
}

void rebuildView() {
    chooseShownDocument();
    makeLayers();
    addSprites();
}

void finishFocus() {
    for (const LevelDocument& level : documents.levels)
        level.menuItem.setCheck(&level == documents.curLev);
    rebuildSpritesMenu();
    setMode(modes.mapMode, isWorldMap(currentLevel()));
    rebuildView();
}

} // namespace gravelop

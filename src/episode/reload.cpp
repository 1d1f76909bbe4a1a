// Reloads an episode while its levels are open.
#include "episode/reload.h"

#include "core/documents.h"
#include "episode/loading.h"
#include "view/layers.h"
#include "view/sprites_menu.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

bool loadCurrentEpisode(TileBitmap bitmap, MissingSprites& missing) {
    const LevelDocument& level = currentLevel();
    // The title of a level without a file has no folder, which stands for the current one.
    return loadImages(level.fileName.parent_path(), level.episode, bitmap, missing);
}

void reloadSprites(MissingSprites& missing) {
    showBusy("Reloading Sprites & " + scriptName(currentLevel().episode));
    if (!loadCurrentEpisode(TileBitmap::sameAsBefore, missing))
        return;
    rebuildSpritesMenu();
    addSprites();
    showStatus();
}

} // namespace

void mFileReloadSpritesDatSel() {
    MissingSprites missing;
    reloadSprites(missing);
    reportMissingSprites(missing);
}

void mFileReloadAllSel() {
    MissingSprites missing;
    if (!loadCurrentEpisode(TileBitmap::ask, missing))
        return;
    for (LevelDocument& level : documents.levels) {
        if (level.episode != currentLevel().episode)
            continue;
        showBusy("Updating Levels with New Tiles  ----  " + level.fileName.string());
        putTiles(level);
    }
    reloadSprites(missing);
    reportMissingSprites(missing);
}

} // namespace gravelop

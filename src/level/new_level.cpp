// The OK button of the New Level dialog.
#include "level/new_level.h"

#include "core/level_shape.h"
#include "core/messages.h"
#include "core/number_entry.h"
#include "core/ui.h"
#include "episode/loading.h"
#include "level/document_list.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

// Checks the two sides typed into the dialog, makes sure that the episode is loaded, then builds a
// level in memory and hands it to `finishOpen`. The checks come before the dialog closes, so bad
// input leaves it open. The episode must be loaded before `emptyLevel` runs, since the frame is
// filled with its border tile.
std::optional<double> readSide(const EditText& field) {
    const std::optional<double> side = readWholeNumber(field.getText());
    // An empty optional compares as less than any number, so unreadable input also gives none.
    return side >= minLevelSide ? side : std::nullopt;
}

/// Sky inside a frame.
LevelDocument emptyLevel(int episode, int width, int height) {
    LevelDocument level{.episode = episode,
                        .fileName = "Untitled Keen " + std::to_string(episode) + " level",
                        .tilePlane = makePlane(width, height, episodeData(episode).borderTiles),
                        .spritePlane = makePlane(width, height)};
    // A negative depth shrinks the area, which leaves the border tiles in place around it.
    for (const Cell cell : grown(level.cells(), -frameDepth))
        level.tilePlane[cell] = skyTile;
    return level;
}

} // namespace

void newOKSel() {
    const std::optional<double> width = readSide(ui.widthEdit);
    const std::optional<double> height = readSide(ui.heightEdit);
    if (!width || !height)
        return;
    // The sides are still floating point here, so huge entries cannot overflow the product.
    if (*width * *height > maxCells) {
        showError("The level would be too large:\n" + tooManyCells());
        return;
    }
    const int episode = ui.episodeList.getIndex();
    ui.newLevelDialog.closeWindow();

    MissingSprites missing;
    if (!needEpisode({}, episode, missing))
        return;
    LevelDocument level = emptyLevel(episode, static_cast<int>(*width), static_cast<int>(*height));
    // The name is needed before the level is moved away.
    showBusy("Creating Level  ----  " + level.fileName.string());
    finishOpen(std::move(level));
    reportMissingSprites(missing);
}

} // namespace gravelop

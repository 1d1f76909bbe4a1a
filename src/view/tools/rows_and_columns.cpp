// Inserts and deletes rows and columns.
#include "view/tools/rows_and_columns.h"

#include "core/documents.h"
#include "core/level_shape.h"
#include "core/messages.h"
#include "core/state.h"
#include "view/layers.h"

namespace gravelop {
namespace {

Plane shifted(const Plane& old, CellRange moving, Offset by) {
    Plane plane = makePlane(old.width + by.cols, old.height + by.rows);
    for (const Cell cell : overlap(old.cells(), plane.cells()))
        plane[cell] = old[cell];
    for (const Cell cell : moving)
        plane[cell + by] = old[cell];
    return plane;
}

/// Moves the level from this cell on to its bottom-right corner, and the level's edge with it.
void shiftCells(Cell from, Offset by) {
    LevelDocument& level = currentLevel();
    const CellRange moving{from, level.cells().last};
    level.tilePlane = shifted(level.tilePlane, moving, by);
    level.spritePlane = shifted(level.spritePlane, moving, by);
    level.modified = true;

    // The image needs its room before the move, and can give it up only afterwards.
    if (by.rows > 0 || by.cols > 0)
        level.image.resize(level.pixelSize());
    level.image.bitBlt(cornerOf(from + by), level.image, areaOf(moving));
    level.image.resize(level.pixelSize());
    makeLayers();
}

/// Pushes a row or column and all after it away, and fills its place: the frame at both ends,
/// the current tile in between.
void insertLine(CellRange line, Offset by) {
    LevelDocument& level = currentLevel();
    const int length = line.width() * line.height();
    if (level.width() * level.height() + length > maxCells) {
        showError(inQuotes(level.fileName) + " cannot grow:\n" + tooManyCells());
        return;
    }
    shiftCells(line.first, by);

    int position = 0;
    for (const Cell cell : line) {
        const bool border = inFrame(++position, length);
        level.tilePlane[cell] = border ? currentEpisode().borderTiles : brush.currentTile();
        level.spritePlane[cell] = noSprite;
    }
    // Only now, so that Automagic Mode sees the whole line.
    for (const Cell cell : line)
        putTile(cell);
}

} // namespace

void insRow(Cell cell) {
    insertLine(currentLevel().cells().wholeRow(cell.row), {.rows = 1});
}

void delRow(Cell cell) {
    if (currentLevel().height() > minLevelSide)
        shiftCells({cell.row + 1, 1}, {.rows = -1});
}

void insCol(Cell cell) {
    insertLine(currentLevel().cells().wholeColumn(cell.col), {.cols = 1});
}

void delCol(Cell cell) {
    if (currentLevel().width() > minLevelSide)
        shiftCells({1, cell.col + 1}, {.cols = -1});
}

} // namespace gravelop

// Copies, pastes and fills rectangles of tiles.
#include "view/tools/blocks.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "view/layers.h"

namespace gravelop {
namespace {

// The tile source is a parameter so that level and palette share this loop. Whatever corner the
// rectangle starts at, its first cell lands on firstCell of the block.
void copyFrom(CellRange source, Word (*tileAt)(Cell)) {
    brush.copyBlock = makePlane(source.width(), source.height());
    for (const Cell cell : source)
        brush.copyBlock[firstCell + (cell - source.first)] = tileAt(cell);
}

} // namespace

void copy(Cell corner, Cell opposite) {
    copyFrom(between(corner, opposite), [](Cell cell) { return currentLevel().tilePlane[cell]; });
}

void paletteCopy(Cell corner, Cell opposite) {
    copyFrom(between(corner, opposite), paletteTileAt);
}

void paste(Cell origin) {
    forEachPastedTile(origin, setTile);
    currentLevel().modified = true;
    if (!modes.persistentToolsMode)
        endPasteModes();
}

void forEachPastedTile(Cell origin, void (*visit)(Cell, Word)) {
    const TileBlock& block = brush.copyBlock;
    const Offset shift = origin - firstCell;
    // The last cell is the block's own last cell moved by the same shift, so this rectangle may
    // stick out of the level; the overlap below trims it.
    const CellRange covered{origin, block.cells().last + shift};
    for (const Cell cell : overlap(covered, currentLevel().cells())) {
        const Word tile = block[cell - shift];
        // In overlay mode the current tile acts as the see-through one: cells where the block
        // holds it are not visited.
        const bool transparent = modes.pasteOverlayMode && tile == brush.currentTile();
        if (!transparent)
            visit(cell, tile);
    }
}

void setSnapOrigin(Cell cell) {
    // Keeps only the place within one step. With a block 3 high, row 8 gives 7 % 3 + 1 = 2, which
    // stands for rows 2, 5, 8 and so on.
    brush.snapRow = (cell.row - 1) % brush.copyBlock.height + 1;
    brush.snapCol = (cell.col - 1) % brush.copyBlock.width + 1;
}

Cell snapped(Cell cell) {
    const auto snap = [](int position, int origin, int step) {
        // Must round down, not towards zero: position 1 with origin 2 and step 3 gives -1, the
        // grid line before it, where plain division would give 2.
        return floorDiv(position - origin, step) * step + origin;
    };
    return {snap(cell.row, brush.snapRow, brush.copyBlock.height),
            snap(cell.col, brush.snapCol, brush.copyBlock.width)};
}

// It works from the first click towards the second: in Automagic Mode the order shows.
void rect(Cell from, Cell to) {
    const int rowStep = to.row >= from.row ? 1 : -1;
    const int colStep = to.col >= from.col ? 1 : -1;
    // Each loop stops one step past the second corner, so both corners are filled, even when they
    // are the same cell.
    for (int row = from.row; row != to.row + rowStep; row += rowStep)
        for (int col = from.col; col != to.col + colStep; col += colStep)
            setTile({row, col}, brush.currentTile());
    currentLevel().modified = true;
}

} // namespace gravelop

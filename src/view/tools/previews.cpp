// Draws the previews of the tools onto the view image.
#include "view/tools/previews.h"

#include "core/documents.h"
#include "core/state.h"
#include "view/layers.h"
#include "view/marks.h"
#include "view/tools/blocks.h"

namespace gravelop {
namespace {

// Until a first cell is taken the pointer's cell stands in for it, so previewCells covers a single
// cell. One-click tools rely on this too.
Cell firstToolCellOr(Cell pointer) {
    return tool.toolPoints.empty() ? pointer : tool.toolPoints.front();
}

} // namespace

void previewCells(Cell cell) {
    addExtras(between(firstToolCellOr(cell), cell));
}

void previewRow(Cell cell) {
    addExtras(currentLevel().cells().wholeRow(cell.row));
}

void previewColumn(Cell cell) {
    addExtras(currentLevel().cells().wholeColumn(cell.col));
}

void previewPaste(Cell cell) {
    addExtras();
    // Shares its walk with paste, so clipping and see-through tiles match the real thing, but
    // draws only on the view image and leaves the level alone.
    forEachPastedTile(cell, [](Cell target, Word tile) {
        drawTile(layers.viewImage, squareOf(target), currentLevel().episode, tile);
    });
}

void previewLink(Cell cell) {
    addExtras();
    // The box follows the pointer until the first click, then stays on the cell taken.
    drawBox(layers.viewImage, firstToolCellOr(cell));
    if (!tool.toolPoints.empty())
        drawLinkMark(layers.viewImage, tool.toolPoints.front(), cell);
}

} // namespace gravelop

// Where cells and tiles lie, in the unzoomed pixels of a picture.
#pragma once

#include "core/cell.h"
#include "core/plane.h"
#include "toolkit/geometry.h"

namespace gravelop {

constexpr int tileSize = 16;
constexpr int tilesPerRow = 13; // of a tile bitmap, and so of a palette
constexpr int paletteRows = 70;

/// The empty background in every episode.
constexpr Word skyTile = 143;

constexpr Point cornerOf(Cell cell) {
    return {(cell.col - 1) * tileSize, (cell.row - 1) * tileSize};
}

constexpr Point centreOf(Cell cell) {
    return cornerOf(cell) + Point{tileSize / 2, tileSize / 2};
}

constexpr Rect areaOf(CellRange cells) {
    return rectAt(cornerOf(cells.first), {cells.width() * tileSize, cells.height() * tileSize});
}

constexpr Rect squareOf(Cell cell) {
    return areaOf(only(cell));
}

constexpr Cell paletteCellOf(Word tile) {
    return {tile / tilesPerRow + 1, tile % tilesPerRow + 1};
}

/// The row of the highest tile runs on past it; the cells there stand for that tile too.
constexpr Word paletteTileAt(Cell cell) {
    return static_cast<Word>(std::min<int>((cell.row - 1) * tilesPerRow + (cell.col - 1), maxWord));
}

/// The tile's place in the tile bitmap.
constexpr Rect tileSquare(Word tile) {
    return squareOf(paletteCellOf(tile));
}

} // namespace gravelop

// The drawing chain. Each layer is made from the one below it:
//
//     level image   the tiles                     putTile, putTiles
//     sprite layer  + sprites, boxes and links    addSprites
//     view image    + grid, search and selection  addExtras
//
// The routines work on the current level unless they are given one. The repaint of the window is
// left to their caller; only the palette repaints by itself.
#pragma once

#include "core/cell.h"
#include "core/documents.h"

#include <optional>

namespace gravelop {

/// Makes the sprite layer and the view image anew, blank, at the size of the shown document.
void makeLayers();

/// Draws a cell whose tile was just set. In Automagic Mode it first re-tiles the cells around it.
void putTile(Cell cell);

/// Writes the tile into the plane, then `putTile`.
void setTile(Cell cell, Word tile);

/// Draws a cell as it is, whatever the mode.
void drawCell(LevelDocument& level, Cell cell);

void putTiles(LevelDocument& level);

/// Rebuilds the sprite layer, and the view image after it.
void addSprites();

/// Rebuilds the view image, with these cells inverted. In Tile Palette Mode it shows the palette.
void addExtras(std::optional<CellRange> inverted = std::nullopt);

/// Rebuilds the view image if it marks the current tile, which has changed.
void followCurrentTile();

} // namespace gravelop

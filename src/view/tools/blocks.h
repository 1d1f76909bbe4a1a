// The tools that work on a rectangle of tiles: Copy Block, Paste Block and Rectangle.
#pragma once

#include "core/cell.h"
#include "core/plane.h"

namespace gravelop {

void copy(Cell corner, Cell opposite);

/// Copies the tiles that a rectangle of the palette stands for.
void paletteCopy(Cell corner, Cell opposite);

/// `origin` takes the block's top-left tile, and may lie outside the level.
void paste(Cell origin);

/// Visits the cells of the level that a paste would write, in the order in which it does.
void forEachPastedTile(Cell origin, void (*visit)(Cell, Word));

/// Lays the grid of Snap Paste, in steps of the copied block, through this cell.
void setSnapOrigin(Cell cell);

/// The nearest cell of that grid at or before this one.
Cell snapped(Cell cell);

void rect(Cell from, Cell to);

} // namespace gravelop

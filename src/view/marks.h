// The figures that the layers, the previews and the status strip have in common.
#pragma once

#include "core/cell.h"
#include "core/plane.h"
#include "toolkit/picture.h"

namespace gravelop {

/// Stretches the tile to fit its place. A tile that the episode's bitmap lacks is black.
void drawTile(Picture& target, Rect place, int episode, Word tile);

/// The yellow outline of a cell that holds a link or a map number.
void drawBox(Picture& target, Cell cell);

/// A red line from one cell to the other, with a square at its end.
void drawLinkMark(Picture& target, Cell from, Cell to);

} // namespace gravelop

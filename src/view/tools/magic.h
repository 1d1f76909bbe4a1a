// The Magic tool, which is also what Automagic Mode runs around each drawn cell.
#pragma once

#include "core/cell.h"
#include "core/episode_data.h"

namespace gravelop {

/// The first group of the current episode that has this tile as a variant; null if none has.
const TileGroup* groupOf(Word tile);

/// Gives each cell of the rectangle the variant of its group that joins up with its neighbours.
/// The level's outermost cells lack neighbours and stay as they are.
void magic(Cell corner, Cell opposite);

} // namespace gravelop

// The Flood Fill tool.
#pragma once

#include "core/cell.h"

namespace gravelop {

/// Fills the cells that are joined to this one, side by side, and hold its tile. In Automagic
/// Mode every variant of the tile's group counts as that tile.
void flood(Cell start);

} // namespace gravelop

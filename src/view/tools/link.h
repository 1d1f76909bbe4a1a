// The Link tool.
#pragma once

#include "core/cell.h"

namespace gravelop {

/// Stores in the first cell's sprite word the way to the second.
void link(Cell from, Cell to);

} // namespace gravelop

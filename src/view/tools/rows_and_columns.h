// The tools that change the size of the level by one row or column.
#pragma once

#include "core/cell.h"

namespace gravelop {

/// Inserts above the cell's row.
void insRow(Cell cell);
void delRow(Cell cell);

/// Inserts left of the cell's column.
void insCol(Cell cell);
void delCol(Cell cell);

} // namespace gravelop

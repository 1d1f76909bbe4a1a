// The Letters tool: typing with the 26 tiles that start at the current one.
#pragma once

#include "core/cell.h"
#include "toolkit/input.h"

namespace gravelop {

/// Starts typing at the cell.
void letters(Cell cell);

/// New lines return to this cell's column.
void placeLettersCursor(Cell cell);

/// Rebuilds the layers, with the cursor's cell inverted.
void showLettersCursor();

/// Every key comes here while typing goes on.
void typeKey(Key key);

} // namespace gravelop

// What the armed tool shows at the pointer. Each preview starts from a fresh view image.
#pragma once

#include "core/cell.h"

namespace gravelop {

/// Inverts the cell, or once a first cell is taken the rectangle between the two.
void previewCells(Cell cell);
void previewRow(Cell cell);
void previewColumn(Cell cell);
void previewPaste(Cell cell);
void previewLink(Cell cell);

} // namespace gravelop

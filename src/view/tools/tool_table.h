// The tools as a table, and the life of the armed one: chosen, previewed, given its cells, run.
#pragma once

#include "core/cell.h"
#include "toolkit/menu.h"

namespace gravelop {

/// Arms the tool of this Tools item. The armed tool's own item, like Cancel, disarms it.
void mToolsXSel(MenuItem item);

/// Draws what the armed tool would do at the pointer's cell, and returns the cell that a click
/// would give it.
Cell previewTool(Cell pointer);

/// Runs the armed tool once it has all its cells.
void takeToolCell(Cell cell);

/// Gives the armed tool's item, if any, the Tools menu's check mark.
void markArmedTool();

} // namespace gravelop

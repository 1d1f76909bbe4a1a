// Which piece of the shown document the window shows: the view's size, zoom and scroll offsets.
#pragma once

#include "core/cell.h"
#include "toolkit/geometry.h"
#include "toolkit/picture.h"

namespace gravelop {

enum class Axis { horizontal, vertical };

/// The client area above the status strip.
Rect viewArea();

/// A point of the window in unzoomed pixels, still without the scroll offsets.
Point unzoomed(Point point);

/// The unzoomed pixels that the view has room for.
int visibleExtent(Axis axis);

void levResize();
void levPaint(Picture& client);

// The rest need a shown document.

/// The pixel of the shown document that lies at a point of the window.
Point documentPixelAt(Point point);

/// The cell at a point of the window. It may lie outside the document.
Cell cellAt(Point point);

/// A piece of the window that holds every pixel that shows the cell.
Rect windowAreaOf(Cell cell);

int& scrollOffset(Axis axis);

/// The offset that shows the document's far edge; below zero when all of it fits in the view.
int scrollEnd(Axis axis);

/// Brings the scroll offsets back inside the shown document, and repaints.
void levConstrain();

} // namespace gravelop

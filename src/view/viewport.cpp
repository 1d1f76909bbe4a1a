// Maps between the window and the shown document, and paints the one from the other.
#include "view/viewport.h"

#include "core/colours.h"
#include "core/documents.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/status_strip.h"

#include <cmath>

namespace gravelop {
namespace {

int unzoomed(int windowPixels) {
    // Rounds down because points left of or above the window are negative: at zoom 2, -1 becomes
    // -1, where a plain cast would give 0.
    return static_cast<int>(std::floor(windowPixels / view.zoom()));
}

/// Returns how much of the window the document covers, or would if the window were large enough.
Size paintDocument(Picture& client) {
    const LevelDocument& shown = shownDocument();
    const Size visible{visibleExtent(Axis::horizontal), visibleExtent(Axis::vertical)};
    // Stretches the visible piece over the whole view, even where it reaches past a small
    // document; levPaint then greys what lies outside.
    client.stretchBlt(viewArea(), layers.viewImage,
                      rectAt({shown.scrollX, shown.scrollY}, visible));
    return {shown.width() * view.zoomedTileSize(), shown.height() * view.zoomedTileSize()};
}

} // namespace

Rect viewArea() {
    return {0, 0, view.viewWidth, view.viewHeight};
}

Point unzoomed(Point point) {
    return {unzoomed(point.x), unzoomed(point.y)};
}

int visibleExtent(Axis axis) {
    return unzoomed(axis == Axis::horizontal ? view.viewWidth : view.viewHeight);
}

void levResize() {
    const Size client = ui.mainWindow.getClientSize();
    view.viewWidth = client.width;
    view.viewHeight = client.height - stripHeight;
    status.statusStrip.resize({view.viewWidth, stripHeight});
    setStatus();
    // The scroll offsets belong to a document, so without one a repaint is all that is needed.
    // levConstrain repaints by itself.
    if (levelIsOpen())
        levConstrain();
    else
        ui.mainWindow.repaintFG();
}

void levPaint(Picture& client) {
    // With no level the covered size is zero, and the first grey rectangle fills the entire view.
    const Size covered = levelIsOpen() ? paintDocument(client) : Size{};
    client.setPenColor(lightGrey);
    client.fillRectangle({covered.width, 0, view.viewWidth, view.viewHeight});
    client.fillRectangle({0, covered.height, view.viewWidth, view.viewHeight});
    client.copyBlt({0, view.viewHeight}, status.statusStrip);
}

Point documentPixelAt(Point point) {
    // Scroll offsets count document pixels, so they are added only after the zoom is taken out.
    return unzoomed(point) + Point{shownDocument().scrollX, shownDocument().scrollY};
}

Cell cellAt(Point point) {
    const Point pixel = documentPixelAt(point);
    // Rounding down puts pixel -1 in the cell before the first one, not in the first cell itself.
    return firstCell + Offset{floorDiv(pixel.y, tileSize), floorDiv(pixel.x, tileSize)};
}

// Repeats the scale of paintDocument rather than the zoom. A view 100 wide at zoom 3 shows 33
// pixels, so the right edge of the last lies at 100, not at 99.
Rect windowAreaOf(Cell cell) {
    // The view is stretched as a whole, and by a little more than the zoom unless that divides it.
    const auto stretched = [](int x, int y) {
        // In a view narrower than one zoomed pixel the extent is 0; the lower limit of 1 avoids
        // dividing by it.
        return Point{floorDiv(x * view.viewWidth, std::max(visibleExtent(Axis::horizontal), 1)),
                     floorDiv(y * view.viewHeight, std::max(visibleExtent(Axis::vertical), 1))};
    };
    const Rect square = squareOf(cell) + Point{-shownDocument().scrollX, -shownDocument().scrollY};
    const Point first = stretched(square.left, square.top);
    const Point last = stretched(square.right, square.bottom);
    // The far edge was rounded down, and the window pixel it falls in may still show part of the
    // cell, hence the extra one.
    return {first.x, first.y, last.x + 1, last.y + 1};
}

int& scrollOffset(Axis axis) {
    return axis == Axis::horizontal ? shownDocument().scrollX : shownDocument().scrollY;
}

// A document 400 wide with 100 visible gives 300; one 80 wide gives -20.
int scrollEnd(Axis axis) {
    const Size size = shownDocument().pixelSize();
    return (axis == Axis::horizontal ? size.width : size.height) - visibleExtent(axis);
}

void levConstrain() {
    // The limit of 0 has to come last: when the document fits, the end is negative and the offset
    // must still be 0. std::clamp would not do, as it requires its bounds in order.
    for (const Axis axis : {Axis::horizontal, Axis::vertical})
        scrollOffset(axis) = std::max(std::min(scrollOffset(axis), scrollEnd(axis)), 0);
    ui.mainWindow.repaintFG();
}

} // namespace gravelop

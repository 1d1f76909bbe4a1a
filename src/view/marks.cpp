// Draws tiles, boxes and link marks.
#include "view/marks.h"

#include "core/colours.h"
#include "core/documents.h"
#include "core/tiles.h"

namespace gravelop {

// Draws into whichever picture the caller hands over, taking tiles from the episode's palette
// image and filling the place with black first when the tile's square is not wholly inside that
// image.
void drawTile(Picture& target, Rect place, int episode, Word tile) {
    const Picture& bitmap = paletteOf(episode).image;
    const Rect square = tileSquare(tile);
    if (overlap(square, bitmap.bounds()) != square) {
        target.setPenColor(black);
        target.fillRectangle(place);
    }
    target.stretchBlt(place, bitmap, square);
}

void drawBox(Picture& target, Cell cell) {
    target.setPenWidth(1);
    target.setPenColor(yellow);
    target.drawRectangle(squareOf(cell));
}

void drawLinkMark(Picture& target, Cell from, Cell to) {
    constexpr int endSquareInset = 5;
    target.setPenWidth(1);
    target.setPenColor(red);
    target.drawLine(centreOf(from), centreOf(to));
    // Shrinks the square by 5 pixels on each side, so it stays inside the target cell.
    target.fillRectangle(grown(squareOf(to), -endSquareInset));
}

} // namespace gravelop

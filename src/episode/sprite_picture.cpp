// Makes the pictures of sprites.
#include "episode/sprite_picture.h"

#include "core/colours.h"
#include "core/tiles.h"

namespace gravelop {

Picture cutOutSprite(const Picture& bitmap) {
    constexpr Colour background = rgb(204, 255, 204);
    Picture picture({bitmap.size().width / 2, bitmap.size().height});
    picture.copyBlt({}, bitmap);
    picture.replaceColour(background, keyColour);
    return picture;
}

Picture placeholderSprite() {
    Picture picture({tileSize, tileSize});
    picture.setPenColor(lightGrey);
    picture.fillRectangle(picture.bounds());
    picture.setPenColor(red);
    picture.drawRectangle(picture.bounds());
    picture.drawLine({0, 0}, {tileSize, tileSize});
    // Both diagonals aim one step beyond the corner. With a `tileSize` of 16 this one passes (0,
    // 15) on its way to (-1, 16).
    picture.drawLine({tileSize - 1, 0}, {-1, tileSize});
    return picture;
}

void drawMarkers(Picture& picture, const std::vector<Marker>& markers) {
    constexpr int markerPenWidth = 2;
    const auto inPixels = [size = picture.size()](Point quarters) {
        // Multiplying first loses less to rounding: 3 quarters of 18 pixels give 13, not 12.
        return Point{quarters.x * size.width / 4, quarters.y * size.height / 4};
    };
    picture.setPenColor(yellow);
    picture.setPenWidth(markerPenWidth);
    for (const Marker& marker : markers)
        picture.drawLine(inPixels(marker.from), inPixels(marker.to));
}

} // namespace gravelop

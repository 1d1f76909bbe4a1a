// Draws the icon: a step of turf, and the tile that is about to be laid on it.
#include "shell/icon.h"

#include <array>
#include <string_view>

namespace gravelop {
namespace {

// clang-format off
constexpr auto rows = std::to_array<std::string_view>({
    " .............. ",
    "................",
    ".yy.yy.y........",
    ".y.....y........",
    "........gggggggg",
    ".y.....ygggggggg",
    ".y.....ygbggbggb",
    "........bbbbbbbb",
    ".y.yy.yybbdbbbbb",
    "ggggggggbbbbbdbb",
    "ggggggggbbbbbbbb",
    "gbggbggbbdbbbbbb",
    "bbbbbbbbbbbbdbbb",
    "bbdbbbbdbbbbbbbb",
    "bbbbbbbbbbdbbbdb",
    " bbbbdbbbbbbbbb ",
});
// clang-format on

constexpr Colour colourOf(char pixel) {
    switch (pixel) {
    case '.':
        return rgb(58, 62, 128);
    case 'y':
        return rgb(255, 214, 92);
    case 'g':
        return rgb(108, 194, 84);
    case 'b':
        return rgb(140, 92, 62);
    case 'd':
        return rgb(92, 58, 46);
    default:
        return keyColour;
    }
}

} // namespace

Picture programIcon() {
    constexpr int side = rows.size();
    constexpr int scale = 4; // desktops show icons large, and would blur a small one
    Picture icon({side * scale, side * scale});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            icon.setPenColor(colourOf(rows[y][x]));
            icon.fillRectangle(rectAt({x * scale, y * scale}, {scale, scale}));
        }
    }
    return icon;
}

} // namespace gravelop

// How small and how large a level can be, and the frame around it.
#pragma once

#include <string>

namespace gravelop {

/// The game never shows the outer cells of a level; they hold the episode's border tile.
constexpr int frameDepth = 2;

/// The frame on both sides and one cell within. A file may hold less, but the editor makes no less.
constexpr int minLevelSide = 2 * frameDepth + 1;

/// A level file gives the bytes of a plane in one word, and a plane is a multiple of eight words.
constexpr int maxCells = 32760;

inline std::string tooManyCells() {
    return "A level can hold at most " + std::to_string(maxCells) + " cells.";
}

/// Whether a row or column number lies in the frame of a level that has `count` of them.
constexpr bool inFrame(int position, int count) {
    return position <= frameDepth || position > count - frameDepth;
}

} // namespace gravelop

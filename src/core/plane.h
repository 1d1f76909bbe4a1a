// A grid of 16-bit words: the tiles of a level, its sprites, or a copied block.
#pragma once

#include "core/cell.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace gravelop {

using Word = std::uint16_t;

constexpr Word maxWord = std::numeric_limits<Word>::max();

struct Plane {
    int width = 0;
    int height = 0;
    std::vector<Word> words; // row by row

    CellRange cells() const { return {firstCell, {height, width}}; }

    std::size_t indexOf(Cell cell) const {
        assert(cells().contains(cell));
        return static_cast<std::size_t>(cell.row - 1) * width + (cell.col - 1);
    }
    Word& operator[](Cell cell) { return words[indexOf(cell)]; }
    Word operator[](Cell cell) const { return words[indexOf(cell)]; }

    friend bool operator==(const Plane&, const Plane&) = default;
};

using TileBlock = Plane;

inline Plane makePlane(int width, int height, Word fill = 0) {
    return {width, height, std::vector<Word>(static_cast<std::size_t>(width) * height, fill)};
}

} // namespace gravelop

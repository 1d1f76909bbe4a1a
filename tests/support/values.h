// Planes and pictures as values that a test can write down, compare and print.
#pragma once

#include "core/plane.h"
#include "toolkit/picture.h"

#include <iomanip>
#include <ostream>
#include <vector>

namespace gravelop {

// Lets tests write planes as nested lists and read single pixels, and prints planes, colours,
// points and cells when an expectation fails. planeOf takes its width from the first row, so there
// must be one. Cells count from 1, hence the shift by one, and a later row that is too short
// throws.
inline Plane planeOf(const std::vector<std::vector<Word>>& rows) {
    Plane plane = makePlane(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (const Cell cell : plane.cells())
        plane[cell] = rows.at(cell.row - 1).at(cell.col - 1);
    return plane;
}

inline Colour pixelOf(const Picture& picture, Point at) {
    Colour pixel = black;
    picture.readRow(at, {&pixel, 1});
    return pixel;
}

inline std::ostream& operator<<(std::ostream& out, const Plane& plane) {
    for (const Cell cell : plane.cells())
        out << (cell.col == 1 ? "\n" : "") << std::setw(6) << plane[cell];
    return out;
}

// Hex digits come without leading zeros, and the stream is set back to decimal for what follows.
inline std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << '#' << std::hex << static_cast<std::uint32_t>(colour) << std::dec;
}

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << "row " << cell.row << ", column " << cell.col;
}

} // namespace gravelop

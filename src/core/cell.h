// Cells of a level and rectangles of them. Rows and columns count from 1.
#pragma once

#include <algorithm>

namespace gravelop {

/// The way from one cell to another.
struct Offset {
    int rows = 0;
    int cols = 0;

    friend constexpr bool operator==(Offset, Offset) = default;
};

struct Cell {
    int row = 1;
    int col = 1;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell c, Offset by) {
        return {c.row + by.rows, c.col + by.cols};
    }
    friend constexpr Cell operator-(Cell c, Offset by) {
        return {c.row - by.rows, c.col - by.cols};
    }
    friend constexpr Offset operator-(Cell a, Cell b) { return {a.row - b.row, a.col - b.col}; }
};

constexpr Cell firstCell{1, 1};

/// The cells from a top-left one to a bottom-right one, both included. A loop over it runs row by
/// row, each from the left.
struct CellRange {
    Cell first;
    Cell last;

    struct Iterator {
        Cell cell;
        int firstCol;
        int lastCol;

        constexpr Cell operator*() const { return cell; }
        constexpr void operator++() {
            cell = cell.col < lastCol ? Cell{cell.row, cell.col + 1} : Cell{cell.row + 1, firstCol};
        }
        constexpr bool operator!=(Cell end) const { return cell != end; }
    };

    constexpr int width() const { return last.col - first.col + 1; }
    constexpr int height() const { return last.row - first.row + 1; }
    constexpr bool contains(Cell c) const {
        return first.row <= c.row && c.row <= last.row && first.col <= c.col && c.col <= last.col;
    }
    constexpr CellRange wholeRow(int row) const { return {{row, first.col}, {row, last.col}}; }
    constexpr CellRange wholeColumn(int col) const { return {{first.row, col}, {last.row, col}}; }

    constexpr Iterator begin() const { return {first, first.col, last.col}; }
    constexpr Cell end() const {
        return width() > 0 && height() > 0 ? Cell{last.row + 1, first.col} : first;
    }
};

/// The rectangle with these opposite corners, in any order.
constexpr CellRange between(Cell a, Cell b) {
    return {{std::min(a.row, b.row), std::min(a.col, b.col)},
            {std::max(a.row, b.row), std::max(a.col, b.col)}};
}

constexpr CellRange only(Cell cell) {
    return {cell, cell};
}

constexpr CellRange grown(CellRange range, int margin) {
    return {range.first - Offset{margin, margin}, range.last + Offset{margin, margin}};
}

constexpr CellRange overlap(CellRange a, CellRange b) {
    return {{std::max(a.first.row, b.first.row), std::max(a.first.col, b.first.col)},
            {std::min(a.last.row, b.last.row), std::min(a.last.col, b.last.col)}};
}

/// Division that rounds down also below zero, as cells left of and above a level need.
constexpr int floorDiv(int dividend, int positiveDivisor) {
    return dividend / positiveDivisor - (dividend % positiveDivisor < 0 ? 1 : 0);
}

} // namespace gravelop

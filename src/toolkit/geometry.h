// Points, sizes and rectangles, in pixels.
#pragma once

#include <algorithm>

namespace gravelop {

// Models pixel positions and areas as plain values, with a Point serving both as a place and as an
// offset. Rectangles are built by rectAt, moved with +, and widened or clipped by grown and
// overlap. None of these sorts the edges, so a result may be inside out, and empty() tells whether
// its width and height can be used.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// Covers x from left to right - 1 and y from top to bottom - 1.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr Point corner() const { return {left, top}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }

    friend constexpr bool operator==(Rect, Rect) = default;
    friend constexpr Rect operator+(Rect r, Point by) {
        return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
    }
};

constexpr Rect rectAt(Point corner, Size size) {
    return Rect{0, 0, size.width, size.height} + corner;
}

constexpr Rect grown(Rect r, int margin) {
    return {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
}

// Rectangles that do not meet give crossed edges: x from 0 to 10 and from 20 to 30 makes left 20
// and right 10, which empty() reports.
constexpr Rect overlap(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

} // namespace gravelop

// Shapes and copies, drawn by hand so that every pixel is where the editor expects it.
#include "toolkit/picture.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gravelop {
namespace {

/// The source coordinate that each target coordinate of a stretched copy shows.
struct StretchAxis {
    int first = 0; // the target coordinate of sources[0]
    std::vector<int> sources;
};

struct Span {
    int start;
    int length;
    int usableStart; // the piece of the picture that may be read or written
    int usableEnd;
};

/// Leaves out the target coordinates that fall outside the usable piece of either picture.
StretchAxis stretchAxis(Span to, Span from) {
    // Both lengths must be above zero, which stretchBlt() sees to. Stretching 3 source pixels from
    // 10 over 6 target pixels from 0 gives the sources 10, 10, 11, 11, 12, 12. The product is
    // taken in 64 bits, as two large lengths would overflow an int.
    StretchAxis axis;
    const int end = std::min(to.start + to.length, to.usableEnd);
    for (int target = std::max(to.start, to.usableStart); target < end; ++target) {
        const auto scaled = std::int64_t{target - to.start} * from.length / to.length;
        const int source = from.start + static_cast<int>(scaled);
        // Sources never decrease along the axis, so skipping happens only at its two ends. That
        // keeps sources[i] the partner of target first + i, on which stretchBlt() relies.
        if (source < from.usableStart || source >= from.usableEnd)
            continue;
        if (axis.sources.empty())
            axis.first = target;
        axis.sources.push_back(source);
    }
    return axis;
}

/// `distance * step / steps`, to the nearest whole number.
int partOf(int distance, int step, int steps) {
    // Rounding works on the magnitude, so that lines to the left and to the right mirror each
    // other: with 4 steps, a distance of 2 is 1 at step 1, and -2 is -1.
    const auto magnitude = (std::int64_t{std::abs(distance)} * step + steps / 2) / steps;
    return static_cast<int>(distance < 0 ? -magnitude : magnitude);
}

} // namespace

void Picture::reset(Size size) {
    pixels_.reset(size);
    pen_ = {};
}

void Picture::resize(Size size) {
    if (size == this->size())
        return;
    // The new picture has a fresh pen without a clip, so all the old content that fits is copied.
    // Only the pixels are taken back, which leaves this picture's own pen and clip as they were.
    Picture resized(size);
    resized.copyBlt({}, *this);
    pixels_ = std::move(resized.pixels_);
}

void Picture::fill(Rect area, Colour colour) {
    pixels_.transform(overlap(area, drawable()), [colour](Colour) { return colour; });
}

void Picture::drawLine(Point from, Point to) {
    const Point delta = to - from;
    const int steps = std::max(std::abs(delta.x), std::abs(delta.y));
    // A line of no length has only its undrawn end point; going on would divide by zero in
    // partOf().
    if (steps == 0)
        return;

    // The pen is a bar across the line's main direction, so even a wide line ends where it should.
    const int before = -(pen_.width / 2);
    // A width of 3 covers -1 to 1 around the line; a width of 2 covers -1 and 0, so the odd pixel
    // lies above or to the left.
    const int after = before + pen_.width;
    const Rect bar =
        std::abs(delta.x) == steps ? Rect{0, before, 1, after} : Rect{before, 0, after, 1};
    const auto barAt = [&](int step) {
        return bar + from + Point{partOf(delta.x, step, steps), partOf(delta.y, step, steps)};
    };

    // A straight line is one rectangle spanning its first and last bars, whichever way it runs.
    // From x = 5 to x = 2 there are 3 steps, the last bar is at 3, and the columns 3 to 5 are
    // filled.
    if (delta.x == 0 || delta.y == 0) {
        const Rect first = bar + from;
        const Rect last = barAt(steps - 1);
        fillRectangle({std::min(first.left, last.left), std::min(first.top, last.top),
                       std::max(first.right, last.right), std::max(first.bottom, last.bottom)});
        return;
    }
    for (int step = 0; step < steps; ++step)
        fillRectangle(barAt(step));
}

void Picture::drawRectangle(Rect area) {
    // The frame grows inwards from the area's edge. If the pen leaves no room inside, the whole
    // area is filled; otherwise four strips that do not overlap make up the frame.
    const Rect inside = grown(area, -pen_.width);
    if (inside.empty()) {
        fillRectangle(area);
        return;
    }
    fillRectangle({area.left, area.top, area.right, inside.top});
    fillRectangle({area.left, inside.top, inside.left, inside.bottom});
    fillRectangle({inside.right, inside.top, area.right, inside.bottom});
    fillRectangle({area.left, inside.bottom, area.right, area.bottom});
}

void Picture::fillRectangle(Rect area) {
    fill(area, pen_.colour);
}

void Picture::invert(Rect area) {
    pixels_.transform(overlap(area, drawable()), [](Colour pixel) { return inverted(pixel); });
}

void Picture::replaceColour(Colour from, Colour to) {
    pixels_.transform(drawable(), [=](Colour pixel) { return pixel == from ? to : pixel; });
}

void Picture::bitBlt(Point to, const Picture& source, Rect from) {
    const Point shift = to - from.corner();
    // Clipping on either side must move both areas alike. Copying columns -2 to 7 to x = 0 gives a
    // shift of 2: the source has only 0 to 7, which land on 2 to 9, and the shift is then taken
    // off again to find what to read.
    const Rect target = overlap(overlap(from, source.bounds()) + shift, drawable());
    if (target.empty())
        return;
    from = rectAt(target.corner() - shift, target.size());

    if (&source != this) {
        pixels_.copy(target.corner(), source.pixels_, from);
        return;
    }
    // Copying straight within one store could overwrite rows that are still to be read, as when an
    // area moves down a little.
    Picture lifted(from.size());
    lifted.pixels_.copy({}, pixels_, from);
    pixels_.copy(target.corner(), lifted.pixels_, lifted.bounds());
}

void Picture::transBlt(Point to, const Picture& source) {
    const Rect target = overlap(source.bounds() + to, drawable());
    if (target.empty())
        return;
    std::vector<Colour> over(target.width());
    std::vector<Colour> row(target.width());
    for (Point start = target.corner(); start.y < target.bottom; ++start.y) {
        source.readRow(start - to, over);
        readRow(start, row);
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = over[x] == keyColour ? row[x] : over[x];
        pixels_.writeRow(start, row);
    }
}

void Picture::stretchBlt(Rect to, const Picture& source, Rect from) {
    if (to.empty() || from.empty())
        return;
    // An unscaled copy goes to bitBlt(), which can share whole blocks and copes with a picture
    // copied onto itself.
    if (to.size() == from.size()) {
        bitBlt(to.corner(), source, from);
        return;
    }
    const Rect clip = drawable();
    const StretchAxis across = stretchAxis({to.left, to.width(), clip.left, clip.right},
                                           {from.left, from.width(), 0, source.size().width});
    const StretchAxis down = stretchAxis({to.top, to.height(), clip.top, clip.bottom},
                                         {from.top, from.height(), 0, source.size().height});
    // The calls of front() and back() below need at least one column. An empty `down` needs no
    // test, as the loop then does nothing.
    if (across.sources.empty())
        return;

    const int left = across.sources.front();
    std::vector<Colour> plain(across.sources.back() - left + 1);
    std::vector<Colour> stretched(across.sources.size());
    std::optional<int> rowStretched;
    Point start{across.first, down.first};
    for (const int y : down.sources) {
        // Enlarged three times, each source row is stretched once and written three times. The
        // empty optional equals no row, so the first one is always stretched.
        if (y != rowStretched) {
            source.readRow({left, y}, plain);
#pragma GCC unroll 16 // every pixel of a zoomed view passes through here
            for (std::size_t x = 0; x < stretched.size(); ++x)
                stretched[x] = plain[across.sources[x] - std::ptrdiff_t{left}];
            rowStretched = y;
        }
        pixels_.writeRow(start, stretched);
        ++start.y;
    }
}

} // namespace gravelop

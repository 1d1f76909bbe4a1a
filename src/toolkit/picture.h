// An off-screen picture and everything that can be drawn on one.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/geometry.h"
#include "toolkit/pixel_store.h"
#include "toolkit/result.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace gravelop {

/// All drawing is clipped to the picture, and a copy takes only what its source has.
class Picture {
public:
    Picture() = default;
    explicit Picture(Size size) { reset(size); }

    /// Reads a Windows bitmap file.
    static Result<Picture> loadBmp(const std::filesystem::path& path);

    Size size() const { return pixels_.size(); }
    Rect bounds() const { return rectAt({}, size()); }

    /// Starts afresh at this size: black, with a new pen.
    void reset(Size size);
    /// Keeps the pen, and the old content at the top left; new area is black.
    void resize(Size size);

    /// Drawing then changes only this area.
    void setClip(Rect area) { pen_.clip = area; }
    void setPenColor(Colour colour) { pen_.colour = colour; }
    void setPenWidth(int width) { pen_.width = width; }
    void setTextColor(Colour colour) { pen_.textColour = colour; }
    void setTextBackground(Colour colour) { pen_.textBackground = colour; }
    void setFont(int points) { pen_.fontPoints = points; }

    /// The end point is not drawn.
    void drawLine(Point from, Point to);
    void drawRectangle(Rect area);
    void fillRectangle(Rect area);
    void invert(Rect area);
    void replaceColour(Colour from, Colour to);

    /// Writes a line of text with its top-left corner at the point.
    void wPuts(Point corner, std::string_view text);
    int getTextWidth(std::string_view text) const;

    /// Within one picture, this is a move: the whole area is read before any of it is written.
    void bitBlt(Point to, const Picture& source, Rect from);
    void copyBlt(Point to, const Picture& source) { bitBlt(to, source, source.bounds()); }
    /// Leaves out the pixels of `keyColour`.
    void transBlt(Point to, const Picture& source);
    /// Repeats or drops pixels, and never blends them.
    void stretchBlt(Rect to, const Picture& source, Rect from);

    /// The row must lie inside the picture.
    void readRow(Point start, std::span<Colour> row) const { pixels_.readRow(start, row); }

private:
    struct Pen {
        Colour colour = black;
        int width = 1;
        Colour textColour = black;
        std::optional<Colour> textBackground; // none: transparent
        int fontPoints = 8;
        std::optional<Rect> clip;
    };

    Rect drawable() const { return overlap(bounds(), pen_.clip.value_or(bounds())); }
    void fill(Rect area, Colour colour);

    PixelStore pixels_;
    Pen pen_;
};

} // namespace gravelop

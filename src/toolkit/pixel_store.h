// The pixels behind a picture, kept so that copies of tiles cost next to nothing.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/geometry.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace gravelop {

/// A grid of square blocks of pixels. A block is either shared, and then never written, or the
/// store's own; a shared block becomes its own at the first write.
///
/// A level is a few hundred tiles over and over. Its picture is thus little more than a pointer
/// for each cell, where plain rows of pixels would be 33 MB to fetch from the system and to copy
/// from layer to layer.
///
/// Nothing is clipped here: every place given must lie inside the store.
class PixelStore {
public:
    Size size() const { return size_; }

    /// Takes the new size and turns black all over.
    void reset(Size size);

    /// Lets copies from this store share its present pixels.
    void share();

    void readRow(Point start, std::span<Colour> row) const;
    void writeRow(Point start, std::span<const Colour> row);

    /// `source` must be another store.
    void copy(Point to, const PixelStore& source, Rect from);

    /// Replaces each pixel of the area by `change(pixel)`.
    template <typename Change>
    void transform(Rect area, Change change);

private:
    static constexpr int side = 16;
    using BlockRow = std::array<Colour, side>;
    using Block = std::array<BlockRow, side>;

    std::size_t blockAt(Point p) const { return p.y / side * blocksPerRow_ + p.x / side; }
    const Block& readable(std::size_t i) const { return shared_[i] ? *shared_[i] : own_[i]; }
    Block& writable(std::size_t i);
    void copyBlocks(Rect to, const PixelStore& source, Point from);

    Size size_;
    std::size_t blocksPerRow_ = 0;
    std::vector<std::shared_ptr<const Block>> shared_; // null where the block is our own
    std::unique_ptr<Block[]> own_; // not initialised: a block never written takes no memory
    std::size_t ownCapacity_ = 0;
};

template <typename Change>
void PixelStore::transform(Rect area, Change change) {
    if (area.empty())
        return;
    for (int top = area.top / side * side; top < area.bottom; top += side) {
        for (int left = area.left / side * side; left < area.right; left += side) {
            const Rect piece = overlap(area + Point{-left, -top}, Rect{0, 0, side, side});
            Block& block = writable(blockAt({left, top}));
            for (int y = piece.top; y < piece.bottom; ++y)
                for (int x = piece.left; x < piece.right; ++x)
                    block[y][x] = change(block[y][x]);
        }
    }
}

} // namespace gravelop

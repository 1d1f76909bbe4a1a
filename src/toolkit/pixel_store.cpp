// Reading, writing and sharing the blocks of a pixel store.
#include "toolkit/pixel_store.h"

#include <algorithm>
#include <cstring>

namespace gravelop {
namespace {

// Allocators keep freed memory for later, unless it was asked for in one very large piece. So a
// large picture asks for that much, which costs nothing until it is written, and goes straight
// back to the system with the picture.
constexpr std::size_t largePictureBytes = std::size_t{4} << 20;
constexpr std::size_t bytesAlwaysReturned = std::size_t{33} << 20;

/// Cuts a row of pixels at the edges of the blocks and calls `copy(done, offset, count)` for each
/// run: the pixels before it, where it starts in its block, and its length.
template <int side, typename Copy>
void forEachRun(int left, int width, Copy copy) {
    int done = 0;
    if (const int offset = left % side; offset != 0 && width > 0) {
        done = std::min(side - offset, width);
        copy(0, offset, done);
    }
    // A length known to the compiler makes this, the common case, a few vector moves.
    for (; width - done >= side; done += side)
        copy(done, 0, side);
    if (done < width)
        copy(done, 0, width - done);
}

} // namespace

void PixelStore::reset(Size size) {
    static const auto blackBlock = [] {
        auto block = std::make_shared<Block>();
        for (BlockRow& row : *block)
            row.fill(black);
        return block;
    }();

    size_ = {std::max(size.width, 0), std::max(size.height, 0)};
    blocksPerRow_ = (size_.width + side - 1) / side;
    const std::size_t count = blocksPerRow_ * ((size_.height + side - 1) / side);
    shared_.assign(count, blackBlock);
    if (count > ownCapacity_) {
        const bool large = count * sizeof(Block) >= largePictureBytes;
        ownCapacity_ = large ? std::max(count, bytesAlwaysReturned / sizeof(Block)) : count;
        own_ = std::make_unique_for_overwrite<Block[]>(ownCapacity_);
    }
}

void PixelStore::share() {
    for (std::size_t i = 0; i < shared_.size(); ++i)
        if (!shared_[i])
            shared_[i] = std::make_shared<Block>(own_[i]);
}

PixelStore::Block& PixelStore::writable(std::size_t i) {
    if (shared_[i]) {
        own_[i] = *shared_[i];
        shared_[i].reset();
    }
    return own_[i];
}

void PixelStore::readRow(Point start, std::span<Colour> row) const {
    std::size_t block = blockAt(start);
    const int y = start.y % side;
    forEachRun<side>(start.x, static_cast<int>(row.size()), [&](int done, int offset, int count) {
        std::memcpy(&row[done], &readable(block++)[y][offset], count * sizeof(Colour));
    });
}

void PixelStore::writeRow(Point start, std::span<const Colour> row) {
    std::size_t block = blockAt(start);
    const int y = start.y % side;
    forEachRun<side>(start.x, static_cast<int>(row.size()), [&](int done, int offset, int count) {
        std::memcpy(&writable(block++)[y][offset], &row[done], count * sizeof(Colour));
    });
}

void PixelStore::copy(Point to, const PixelStore& source, Rect from) {
    const auto onGrid = [](auto... values) { return ((values % side == 0) && ...); };
    if (onGrid(to.x, to.y, from.left, from.top, from.right, from.bottom)) {
        copyBlocks(rectAt(to, from.size()), source, from.corner());
        return;
    }
    std::vector<Colour> row(from.width());
    for (int y = 0; y < from.height(); ++y) {
        source.readRow({from.left, from.top + y}, row);
        writeRow({to.x, to.y + y}, row);
    }
}

void PixelStore::copyBlocks(Rect to, const PixelStore& source, Point from) {
    for (int y = 0; y < to.height(); y += side) {
        std::size_t theirs = source.blockAt({from.x, from.y + y});
        std::size_t ours = blockAt({to.left, to.top + y});
        for (int x = 0; x < to.width(); x += side, ++theirs, ++ours) {
            shared_[ours] = source.shared_[theirs];
            if (!shared_[ours])
                own_[ours] = source.own_[theirs];
        }
    }
}

} // namespace gravelop

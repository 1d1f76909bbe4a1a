// Fills a region with the current tile.
#include "view/tools/flood.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "view/layers.h"
#include "view/tools/magic.h"

#include <vector>

namespace gravelop {
namespace {

// Depth first: up, down, left, right. In Automagic Mode each filled cell re-tiles its neighbours
// before they are looked at, so the order shows.
void filler(const TileSet& region, Cell start) {
    constexpr std::array lastToFirst{Offset{0, 1}, Offset{0, -1}, Offset{1, 0}, Offset{-1, 0}};
    const Plane& tiles = currentLevel().tilePlane;
    // Where groups share tiles, re-tiling can put a filled cell back into the region.
    std::vector<bool> filled(tiles.words.size());
    std::vector<Cell> pending{start};
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        if (!tiles.cells().contains(cell) || filled[tiles.indexOf(cell)] || !region[tiles[cell]])
            continue;
        filled[tiles.indexOf(cell)] = true;
        setTile(cell, brush.currentTile());
        for (const Offset side : lastToFirst)
            pending.push_back(cell + side);
    }
}

} // namespace

void flood(Cell start) {
    const Word tile = currentLevel().tilePlane[start];
    const TileGroup* group = modes.automagicMode ? groupOf(tile) : nullptr;
    const TileSet region = group ? group->members : TileSet().set(tile);
    if (region[brush.currentTile()])
        return;
    currentLevel().modified = true;
    filler(region, start);
}

} // namespace gravelop

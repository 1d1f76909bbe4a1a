// Re-tiles cells from their neighbours.
#include "view/tools/magic.h"

#include "core/documents.h"
#include "view/layers.h"

#include <array>

namespace gravelop {
namespace {

// Directions 1 to 8, clockwise from north-west.
constexpr std::array neighbourDy{-1, -1, -1, 0, 1, 1, 1, 0};
constexpr std::array neighbourDx{-1, 0, 1, 1, 1, 0, -1, -1};

// Reads the neighbours as a binary number, the first listed direction being the lowest bit. With
// directions 2, 4, 6, 8, links to the north and south give 1 + 4, so variant 5. The variants must
// number two to the power of the directions.
Word fittingVariant(const TileGroup& group, const Plane& tiles, Cell cell) {
    std::size_t index = 0;
    std::size_t weight = 1;
    for (const int direction : group.groupDirections) {
        const Cell neighbour =
            cell + Offset{neighbourDy[direction - 1], neighbourDx[direction - 1]};
        if (group.groupLinks[tiles[neighbour]])
            index += weight;
        weight *= 2;
    }
    return group.variants[index];
}

} // namespace

const TileGroup* groupOf(Word tile) {
    for (const TileGroup& group : currentEpisode().tileGroups)
        if (group.members[tile])
            return &group;
    return nullptr;
}

void magic(Cell corner, Cell opposite) {
    LevelDocument& level = currentLevel();
    Plane& tiles = level.tilePlane;
    // Leaving out the outermost cells keeps all eight neighbours inside the plane.
    for (const Cell cell : overlap(between(corner, opposite), grown(level.cells(), -1))) {
        const TileGroup* group = groupOf(tiles[cell]);
        if (!group)
            continue;
        // Cells change in place, so later cells of the rectangle see the new tiles of earlier
        // ones.
        if (const Word variant = fittingVariant(*group, tiles, cell); variant != tiles[cell]) {
            tiles[cell] = variant;
            drawCell(level, cell);
        }
    }
    level.modified = true;
}

} // namespace gravelop

// What the editor knows of an episode, from its script and its sprite bitmaps.
#pragma once

#include "core/plane.h"
#include "toolkit/picture.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace gravelop {

constexpr int episodeCount = 3;

using TileSet = std::bitset<maxWord + 1>;

/// A kind of tile that the level statistics count.
struct StatCategory {
    std::string statName;
    TileSet statTiles;
    std::int64_t statValue = 0; // what each cell adds to the total; 0 for none
    std::string statGroup;      // the name of that total
};

/// Tiles that are variants of one material, chosen by which neighbours they join.
struct TileGroup {
    std::vector<int> groupDirections; // 1 to 8, clockwise from north-west
    TileSet groupLinks;               // the tiles that count as joined
    std::vector<Word> variants;       // bit n of the index: joined in direction number n
    TileSet members;                  // the variants again, for a quick test
};

struct EpisodeData {
    Word borderTiles = 0;
    std::vector<std::string> spriteNames;
    std::vector<Picture> spritePictures;
    std::vector<StatCategory> statCategories;
    std::vector<TileGroup> tileGroups;
};

inline std::array<EpisodeData, episodeCount> episodes;

/// Episodes count from 1.
inline EpisodeData& episodeData(int episode) {
    return episodes.at(episode - 1);
}

} // namespace gravelop

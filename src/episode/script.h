// The episode script: its four paragraphs, checked and turned into records.
#pragma once

#include "core/episode_data.h"
#include "episode/script_text.h"
#include "toolkit/result.h"

#include <string>
#include <vector>

namespace gravelop {

/// A line to draw on a sprite's picture, in quarters of its width and height.
struct Marker {
    Point from;
    Point to;

    friend bool operator==(const Marker&, const Marker&) = default;
};

struct SpriteLine {
    std::string name;
    ScriptNumber pictureNumber = 0;
    std::vector<Marker> markers;
};

struct Script {
    Word borderTiles = 0;
    std::vector<SpriteLine> sprites; // at least one
    std::vector<StatCategory> statCategories;
    std::vector<TileGroup> tileGroups;
};

/// The error is the whole message for the first rule that the script breaks.
Result<Script> readScript(const std::vector<Paragraph>& paragraphs);

} // namespace gravelop

// Loads an episode: its script, its tile bitmap and its sprite bitmaps.
#pragma once

#include "toolkit/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gravelop {

struct MissingSprite {
    std::filesystem::path file;
    Error error;
};

/// A command may load more than once, and tells the user of all of them in one message.
using MissingSprites = std::vector<MissingSprite>;

enum class TileBitmap { ask, sameAsBefore };

std::string scriptName(int episode);

/// Replaces all that is known of the episode, and redraws no level. If it returns false the user
/// has cancelled or has been told why, and the episode keeps its data and pictures.
///
/// The script is looked for beside the tile bitmap, in `levelDir` (empty for the current folder)
/// and beside the program.
bool loadImages(const std::filesystem::path& levelDir, int episode, TileBitmap bitmap,
                MissingSprites& missing);

/// Loads the episode unless it is loaded already, and returns whether it now is.
bool needEpisode(const std::filesystem::path& levelDir, int episode, MissingSprites& missing);

void reportMissingSprites(const MissingSprites& missing);

} // namespace gravelop

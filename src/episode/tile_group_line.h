// A line of the script's last paragraph: [*directions] tile... where "a - b" is a run of tiles.
#pragma once

#include "core/episode_data.h"
#include "episode/script_text.h"
#include "toolkit/result.h"

namespace gravelop {

Result<TileGroup> readTileGroupLine(const ScriptLine& line);

} // namespace gravelop

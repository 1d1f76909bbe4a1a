// The two commands that read the current level's episode from disk again.
#pragma once

namespace gravelop {

/// Reads the same files as before. The levels keep the tiles that they were drawn with.
void mFileReloadSpritesDatSel();

/// Asks for the tile bitmap first, and redraws every level of the episode.
void mFileReloadAllSel();

} // namespace gravelop

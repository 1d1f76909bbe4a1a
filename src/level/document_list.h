// Adds levels to the document list, switches between them and takes them out again.
#pragma once

#include "core/documents.h"

namespace gravelop {

/// Takes a level that has its episode, name and planes, and makes it the current one.
void finishOpen(LevelDocument opened);

void switchLevel(LevelDocument& level);

/// Activates the current level, if there is one, and brings the window up to date.
void showCurrentLevel();

/// Drops the current level without a question. The next one becomes current, or else the one
/// before; it is not activated yet.
void removeCurrentLevel();

/// The commands of the File menu that need a level are enabled while there is one.
void enableLevelFileItems();

} // namespace gravelop

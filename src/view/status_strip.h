// The band below the level view.
#pragma once

#include <string>

namespace gravelop {

constexpr int stripHeight = 96;

/// Redraws the strip's picture. It does not repaint the window.
void setStatus();

/// Redraws the strip and repaints the window: the way that most commands end.
void showStatus();

/// After a step of a tile stroke: redraws and repaints the strip alone, and only if it has changed.
void showStrokeStatus();

/// Puts a message on screen at once, before work that may take a while.
void showBusy(std::string message);

/// The tile slot, from 1, in whose share of the strip this x lies.
int slotAt(int x);

/// Makes the tile in this slot the current one, and shows that.
void chooseSlot(int slot);

} // namespace gravelop

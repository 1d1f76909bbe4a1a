// Brings the menus, the modes and the layers in line with the current level.
#pragma once

namespace gravelop {

/// The shown document becomes the current level, or its palette in Tile Palette Mode.
void chooseShownDocument();

/// Chooses the shown document, and makes and draws the layers for it.
void rebuildView();

/// Activates the current level, after every change of which one that is.
void finishFocus();

} // namespace gravelop

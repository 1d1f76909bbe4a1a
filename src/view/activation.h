// Brings the menus, the modes and the layers in line with the current level.
#pragma once

namespace gravelop {

/// The shown document becomes the current level, or its palette in Tile Palette Mode.
void chooseShownDocument();

/// Activates the current level, after every change of which one that is.
void finishFocus();

} // namespace gravelop

// Everything that the mouse does in the main window.
#pragma once

#include "toolkit/input.h"

namespace gravelop {

void levMouse(const MouseEvent& event);

/// Shows the preview or the highlight at the pointer, or takes it away, without waiting for a move.
void refreshPointer();

} // namespace gravelop

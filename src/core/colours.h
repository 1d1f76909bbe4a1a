// The colours that the editor draws with.
#pragma once

#include "toolkit/colour.h"

namespace gravelop {

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour yellow = rgb(255, 255, 0);
constexpr Colour brightGreen = rgb(0, 255, 0);
constexpr Colour magenta = rgb(255, 0, 255);
constexpr Colour lightGrey = rgb(192, 192, 192);

} // namespace gravelop

// The main window's icon.
#pragma once

#include "toolkit/picture.h"

namespace gravelop {

Picture programIcon();

} // namespace gravelop

// What every key does.
#pragma once

#include "toolkit/input.h"

namespace gravelop {

/// Gets the key-downs of the main window and of the four secondary windows.
void anyKey(KeyEvent event);

} // namespace gravelop

// Everything that happens before the first event.
#pragma once

#include "toolkit/application.h"

namespace gravelop {

/// Makes the windows and menus, binds their handlers, and shows the main window.
void startUp(Application& application);

} // namespace gravelop

// The four secondary windows.
#pragma once

namespace gravelop {

void createDialogs();

} // namespace gravelop

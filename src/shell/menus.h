// The menu bar.
#pragma once

namespace gravelop {

void createMenus();

} // namespace gravelop

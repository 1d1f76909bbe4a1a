// Makes a level from what the New Level dialog holds.
#pragma once

namespace gravelop {

void newOKSel();

} // namespace gravelop

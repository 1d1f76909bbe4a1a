// File > Open.
#pragma once

namespace gravelop {

void mFileOpenSel();

} // namespace gravelop

// View > Level Stats.
#pragma once

namespace gravelop {

void mViewStatsSel();

} // namespace gravelop

// View > Zoom In and Zoom Out. They keep the scroll offsets as far as the level allows.
#pragma once

namespace gravelop {

void mViewZoomInSel();
void mViewZoomOutSel();

} // namespace gravelop

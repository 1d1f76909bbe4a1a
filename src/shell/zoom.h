// View > Zoom In and Zoom Out. The top-left corner of the view stays where it is.
#pragma once

namespace gravelop {

void mViewZoomInSel();
void mViewZoomOutSel();

} // namespace gravelop

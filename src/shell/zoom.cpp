// Steps through the zooms.
#include "shell/zoom.h"

#include "core/documents.h"
#include "core/state.h"
#include "view/viewport.h"

namespace gravelop {
namespace {

// Moves the zoom by one step. The index counts from 1 to the number of zoomSteps; a step beyond
// either end, or without a level, changes nothing.
void zoomTo(int index) {
    if (!levelIsOpen() || index < 1 || index > std::ssize(zoomSteps))
        return;
    view.zoomIndex = index;
    levConstrain();
}

} // namespace

void mViewZoomInSel() {
    zoomTo(view.zoomIndex + 1);
}

void mViewZoomOutSel() {
    zoomTo(view.zoomIndex - 1);
}

} // namespace gravelop

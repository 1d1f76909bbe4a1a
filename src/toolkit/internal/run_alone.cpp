// Keeps a handler from starting inside another.
#include "toolkit/internal/run_alone.h"

#include "toolkit/internal/front_window.h"

#include <QScopedValueRollback>

namespace gravelop {

void runAlone(const std::function<void()>& handler) {
    static bool running = false;
    if (running || mainWidget()->isHidden())
        return;
    const QScopedValueRollback untilItEnds(running, true);
    handler();
}

} // namespace gravelop

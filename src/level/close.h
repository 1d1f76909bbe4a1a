// Closing one level or all of them, with a question before any work is lost.
#pragma once

namespace gravelop {

void mFileCloseSel();

/// Closes level after level until the user cancels. Returns whether all of them were closed.
bool mainClose();

} // namespace gravelop

// New, Exit, Help and About.
#include "shell/commands.h"

#include "core/state.h"
#include "core/ui.h"
#include "toolkit/application.h"

namespace gravelop {

// Handlers that open a window, close the main one, or have the desktop open the help file in the
// program's folder.
void mFileNewSel() {
    ui.newLevelDialog.openWindow();
}

void mFileExitSel() {
    ui.mainWindow.closeWindow();
}

void mHelpUsingSel() {
    shellExecute(programDir / "gravelop.chm");
}

void mHelpAboutSel() {
    ui.aboutWindow.openWindow();
}

} // namespace gravelop

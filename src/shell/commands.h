// The commands that only open or close something: New, Exit, Help and About.
#pragma once

namespace gravelop {

void mFileNewSel();
void mFileExitSel();
void mHelpUsingSel();
void mHelpAboutSel();

} // namespace gravelop

// File > Save and Save As. A level stays modified until its file has really been written.
#pragma once

namespace gravelop {

void mFileSaveSel();
void mFileSaveAsSel();

} // namespace gravelop

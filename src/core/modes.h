// The eleven modes of the Settings menu.
#pragma once

namespace gravelop {

struct EditorModes {
    bool spriteMode = false;
    bool tilePaletteMode = false;
    bool gridMode = false;
    bool mapMode = false;
    bool tileSearchMode = false;
    bool showLinksMode = false;
    bool persistentToolsMode = false;
    bool pasteOverlayMode = false;
    bool snapPasteMode = false;
    bool automagicMode = false;
    bool coordinatesMode = false;
};

inline EditorModes modes;

/// Sets a member of `modes` together with its check mark, and turns off the mode that it rules
/// out. Nothing else writes them.
void setMode(bool& mode, bool on);

/// Turns Paste Overlay and Snap Paste off.
void endPasteModes();

} // namespace gravelop

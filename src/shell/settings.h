// The toggles of the Settings menu. One that makes no sense at the moment does nothing.
#pragma once

namespace gravelop {

void mSettingsSpriteModeSel();
void mSettingsTilePaletteModeSel();
void mSettingsGridModeSel();
void mSettingsMapModeSel();
void mSettingsTileSearchModeSel();
void mSettingsShowLinksModeSel();
void mSettingsPersistentToolsModeSel();
void mSettingsPasteOverlayModeSel();
void mSettingsSnapPasteModeSel();
void mSettingsAutomagicModeSel();
void mSettingsCoordModeSel();

} // namespace gravelop

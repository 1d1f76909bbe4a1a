// The menus as tables. The keys in brackets are only hints; the keyboard map makes them work.
#include "shell/menus.h"

#include "core/ui.h"
#include "episode/reload.h"
#include "level/close.h"
#include "level/open.h"
#include "level/save.h"
#include "shell/commands.h"
#include "shell/settings.h"
#include "shell/statistics.h"
#include "shell/zoom.h"
#include "view/tools/tool_table.h"

#include <initializer_list>

namespace gravelop {
namespace {

// Builds the menu bar from tables of entries. addMenu goes through a table in order, adds an item
// for each entry and stores it in the ui field the entry points to, or adds a separator where
// there is no such field. The other parts of the program then reach the items through ui. Tool
// entries share one handler, mToolsXSel, which is told the tool by its menu item.
struct Entry {
    // Not owned: it points to the field of ui that addMenu fills. Null marks a separator.
    MenuItem* item = nullptr;
    // By the usual menu convention & marks the access key, && shows a single &, and what follows
    // the tab stands apart as the key hint. The view does not own its text, which is no problem
    // for string literals.
    std::string_view caption;
    // Not a plain function pointer, because the handler made by toolEntry captures its item.
    std::function<void()> handler;
};

// Made with the defaults, so its item is null, and that is all addMenu looks at.
const Entry separator;

// Captures the pointer and follows it only when the entry is chosen. By then addMenu has filled
// the field; a copy of the MenuItem taken here would still be the empty one from before.
Entry toolEntry(MenuItem* item, std::string_view caption) {
    return {item, caption, [item] { mToolsXSel(*item); }};
}

// An empty table gives a menu without items. The entries live only for the duration of the call,
// so nothing may keep a pointer to them.
Menu addMenu(std::string_view caption, std::initializer_list<Entry> entries) {
    const Menu menu = ui.mainWindow.addMenu(caption);
    for (const Entry& entry : entries) {
        if (entry.item)
            *entry.item = menu.addItem(entry.caption, entry.handler);
        else
            menu.addSeparator();
    }
    return menu;
}

} // namespace

// clang-format off
void createMenus() {
    // A hint in brackets has to be changed together with the keyboard map: [W] at Save matches
    // keyOf('W') in levelKeys.
    ui.fileMenu = addMenu("&File", {
        {&ui.newItem,           "&New\t[N]",                   mFileNewSel},
        {&ui.openItem,          "&Open...\t[O]",               mFileOpenSel},
        {&ui.saveItem,          "&Save\t[W]",                  mFileSaveSel},
        {&ui.saveAsItem,        "Save &As...\t[A]",            mFileSaveAsSel},
        {&ui.closeItem,         "&Close\t[Q]",                 mFileCloseSel},
        separator,
        {&ui.reloadAllItem,     "&Reload All Images\t[Enter]", mFileReloadAllSel},
        {&ui.reloadSpritesItem, "R&eload Sprites && episXdat.txt\t[Ctrl+Enter]",
                                                               mFileReloadSpritesDatSel},
        separator,
        {&ui.exitItem,          "E&xit\t[Alt+F4]",             mFileExitSel},
    });
    // Levels and Sprites get no entries here, but making them now gives them their place between
    // File and Settings. The S key also pops up ui.spritesMenu, so that field must be set.
    ui.levelsMenu = addMenu("&Levels", {});
    ui.spritesMenu = addMenu("&Sprites", {});
    ui.settingsMenu = addMenu("S&ettings", {
        {&ui.spriteModeItem,       "&Sprite Mode\t[Space]",    mSettingsSpriteModeSel},
        {&ui.tilePaletteModeItem,  "&Tile Palette Mode\t[T]",  mSettingsTilePaletteModeSel},
        {&ui.gridModeItem,         "&Grid Mode\t[G]",          mSettingsGridModeSel},
        {&ui.mapModeItem,          "&Map Mode\t[M]",           mSettingsMapModeSel},
        {&ui.tileSearchModeItem,   "Tile &Search Mode\t[H]",   mSettingsTileSearchModeSel},
        {&ui.showLinksModeItem,    "Show &Links Mode\t[I]",    mSettingsShowLinksModeSel},
        {&ui.persistentToolsModeItem, "P&ersistent Tools Mode\t[D]",
                                                               mSettingsPersistentToolsModeSel},
        {&ui.pasteOverlayModeItem, "Paste &Overlay Mode\t[Y]", mSettingsPasteOverlayModeSel},
        {&ui.snapPasteModeItem,    "Snap &Paste Mode\t[E]",    mSettingsSnapPasteModeSel},
        {&ui.automagicModeItem,    "&Automagic Mode\t[U]",     mSettingsAutomagicModeSel},
        {&ui.coordinatesModeItem,  "&Coordinates Mode\t[X]",   mSettingsCoordModeSel},
    });
    ui.viewMenu = addMenu("&View", {
        {&ui.zoomInItem,     "Zoom &In\t[+]",     mViewZoomInSel},
        {&ui.zoomOutItem,    "Zoom &Out\t[-]",    mViewZoomOutSel},
        {&ui.levelStatsItem, "Level &Stats\t[V]", mViewStatsSel},
    });
    // The address given to toolEntry must be that of the tool's own item, as the item is what
    // identifies the tool. pasteIsArmed, for one, compares the tool's item with ui.pasteBlockItem.
    ui.toolsMenu = addMenu("&Tools", {
        toolEntry(&ui.insertRowItem,    "&Insert Row\t[Ctrl+R]"),
        toolEntry(&ui.deleteRowItem,    "&Delete Row\t[Shift+R]"),
        toolEntry(&ui.insertColumnItem, "I&nsert Column\t[Ctrl+C]"),
        toolEntry(&ui.deleteColumnItem, "D&elete Column\t[Shift+C]"),
        separator,
        toolEntry(&ui.copyBlockItem,    "&Copy Block\t[C]"),
        toolEntry(&ui.pasteBlockItem,   "&Paste Block\t[P]"),
        toolEntry(&ui.rectangleItem,    "&Rectangle\t[R]"),
        toolEntry(&ui.floodFillItem,    "&Flood Fill\t[F]"),
        separator,
        toolEntry(&ui.linkItem,         "&Link\t[K]"),
        toolEntry(&ui.lettersItem,      "Le&tters\t[L]"),
        toolEntry(&ui.magicToolItem,    "&Magic Tool\t[Z]"),
        separator,
        toolEntry(&ui.cancelItem,       "C&ancel\t[Esc]"),
    });
    ui.helpMenu = addMenu("&Help", {
        {&ui.usingHelpItem, "&Using Gravelop\t[F1]", mHelpUsingSel},
        separator,
        {&ui.aboutItem,     "&About Gravelop",       mHelpAboutSel},
    });
}
// clang-format on

} // namespace gravelop

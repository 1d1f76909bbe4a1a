// The keys as tables from key to command.
#include "shell/keyboard_map.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "episode/reload.h"
#include "level/close.h"
#include "level/document_list.h"
#include "level/open.h"
#include "level/save.h"
#include "shell/commands.h"
#include "shell/settings.h"
#include "shell/statistics.h"
#include "shell/zoom.h"
#include "view/status_strip.h"
#include "view/tools/letters.h"
#include "view/tools/tool_table.h"
#include "view/viewport.h"

#include <span>

namespace gravelop {
namespace {

// Turns key-downs into commands. A key goes first to an open secondary window, then to letter
// typing, and otherwise to runCommand, which picks a table by the modifiers and looks the key up
// in it. The general keys work without a level, the others wait until one is open. The arrow
// commands all end in scrollBy, which changes the shared scroll offset of one axis and repaints.
void scrollBy(Axis axis, int pixels) {
    int& offset = scrollOffset(axis);
    // Each direction checks only the end it moves towards. From offset 30 a move of -50 gives
    // max(-20, 0) = 0. A forward move that would pass scrollEnd stops there, and an offset already
    // beyond it is left alone instead of being pulled back.
    if (pixels < 0)
        offset = std::max(offset + pixels, 0);
    else if (offset < scrollEnd(axis))
        offset = std::min(offset + pixels, scrollEnd(axis));
    if (modes.coordinatesMode)
        setStatus(); // another cell lies under the pointer now
    ui.mainWindow.repaintFG();
}

// The sign of `steps` is the direction; the size of a step comes from the view at the time of the
// key press.
void scrollSteps(Axis axis, int steps) {
    scrollBy(axis, steps * view.scrollStep());
}

// Moves by as much as is visible, so a full move brings up the part next to the one shown.
void scrollViews(Axis axis, int views) {
    scrollBy(axis, views * visibleExtent(axis));
}

// Goes round from the first level to the last. The addresses are compared to find out whether this
// very document is the first, since std::prev must not be applied to the beginning of the list.
void previousLevel() {
    std::list<LevelDocument>& levels = documents.levels;
    if (levels.size() > 1)
        switchLevel(&currentLevel() == &levels.front() ? levels.back()
                                                       : *std::prev(currentPlace()));
}

// Goes round from the last level to the first. Without the test for the last, std::next would give
// the end of the list, which must not be dereferenced. A single level stays as it is.
void nextLevel() {
    std::list<LevelDocument>& levels = documents.levels;
    if (levels.size() > 1)
        switchLevel(&currentLevel() == &levels.back() ? levels.front()
                                                      : *std::next(currentPlace()));
}

void popUpSprites() {
    ui.mainWindow.popup(ui.spritesMenu, {0, 0});
}

// The command is a plain function pointer, so a lambda in the tables cannot capture anything. It
// reads the items from ui when the key is pressed, which lets the tables be constants although the
// menus are made later.
struct Binding {
    Key key;
    void (*command)();
};

// clang-format off
/// These work with or without a level; the commands know what they need.
constexpr auto generalKeys = std::to_array<Binding>({
    {Key::f1,     mHelpUsingSel},
    {keyOf('N'),  mFileNewSel},
    {keyOf('O'),  mFileOpenSel},
    {Key::space,  mSettingsSpriteModeSel},
    {keyOf('T'),  mSettingsTilePaletteModeSel},
    {keyOf('G'),  mSettingsGridModeSel},
    {keyOf('M'),  mSettingsMapModeSel},
    {keyOf('H'),  mSettingsTileSearchModeSel},
    {keyOf('I'),  mSettingsShowLinksModeSel},
    {keyOf('D'),  mSettingsPersistentToolsModeSel},
    {keyOf('Y'),  mSettingsPasteOverlayModeSel},
    {keyOf('E'),  mSettingsSnapPasteModeSel},
    {keyOf('U'),  mSettingsAutomagicModeSel},
    {keyOf('X'),  mSettingsCoordModeSel},
    {keyOf('C'),  [] { mToolsXSel(ui.copyBlockItem); }},
    {keyOf('P'),  [] { mToolsXSel(ui.pasteBlockItem); }},
    {keyOf('R'),  [] { mToolsXSel(ui.rectangleItem); }},
    {keyOf('F'),  [] { mToolsXSel(ui.floodFillItem); }},
    {keyOf('K'),  [] { mToolsXSel(ui.linkItem); }},
    {keyOf('L'),  [] { mToolsXSel(ui.lettersItem); }},
    {keyOf('Z'),  [] { mToolsXSel(ui.magicToolItem); }},
    {Key::escape, [] { mToolsXSel(ui.cancelItem); }},
});

// All the rest need an open level.

constexpr auto levelKeys = std::to_array<Binding>({
    {keyOf('W'),    mFileSaveSel},
    {keyOf('A'),    mFileSaveAsSel},
    {Key::enter,    mFileReloadAllSel},
    {keyOf('Q'),    mFileCloseSel},
    {keyOf('S'),    popUpSprites},
    {Key::left,     [] { scrollSteps(Axis::horizontal, -1); }},
    {Key::right,    [] { scrollSteps(Axis::horizontal, +1); }},
    {Key::up,       [] { scrollSteps(Axis::vertical, -1); }},
    {Key::down,     [] { scrollSteps(Axis::vertical, +1); }},
    {keyOf('1'),    [] { chooseSlot(1); }},
    {keyOf('2'),    [] { chooseSlot(2); }},
    {keyOf('3'),    [] { chooseSlot(3); }},
    {keyOf('4'),    [] { chooseSlot(4); }},
    {keyOf('5'),    [] { chooseSlot(5); }},
    {Key::pageUp,   previousLevel},
    {Key::pageDown, nextLevel},
    {Key::plus,     mViewZoomInSel},
    {Key::padPlus,  mViewZoomInSel},
    {Key::minus,    mViewZoomOutSel},
    {Key::padMinus, mViewZoomOutSel},
    {keyOf('V'),    mViewStatsSel},
});

// Letters here may repeat those of the plain tables: R alone picks the rectangle, Ctrl+R inserts a
// row.
constexpr auto controlKeys = std::to_array<Binding>({
    {Key::enter, mFileReloadSpritesDatSel},
    {keyOf('R'), [] { mToolsXSel(ui.insertRowItem); }},
    {keyOf('C'), [] { mToolsXSel(ui.insertColumnItem); }},
    {Key::left,  [] { scrollViews(Axis::horizontal, -1); }},
    {Key::right, [] { scrollViews(Axis::horizontal, +1); }},
    {Key::up,    [] { scrollViews(Axis::vertical, -1); }},
    {Key::down,  [] { scrollViews(Axis::vertical, +1); }},
});

// The same letters as for inserting with Ctrl, here for deleting.
constexpr auto shiftKeys = std::to_array<Binding>({
    {keyOf('R'), [] { mToolsXSel(ui.deleteRowItem); }},
    {keyOf('C'), [] { mToolsXSel(ui.deleteColumnItem); }},
});
// clang-format on

/// Returns whether the table has the key.
bool run(std::span<const Binding> table, Key key) {
    // The first match wins, so a second entry for the same key in one table would never run.
    const auto binding = std::ranges::find(table, key, &Binding::key);
    if (binding == table.end())
        return false;
    binding->command();
    return true;
}

void runCommand(KeyEvent event) {
    const bool plain = !event.control && !event.shift;
    // The general table is tried only without modifiers, or Ctrl+C would start Copy Block instead
    // of inserting a column. A key found there is finished, so the same key in levelKeys would
    // never be reached.
    if ((plain && run(generalKeys, event.key)) || !levelIsOpen())
        return;
    // Ctrl takes precedence: Ctrl+Shift+R is looked up among the control keys and inserts a row.
    if (event.control)
        run(controlKeys, event.key);
    else if (event.shift)
        run(shiftKeys, event.key);
    else
        run(levelKeys, event.key);
}

/// Esc closes each of them, and so does the key that led to it.
void closeSecondaryWindow(Key key) {
    // Checks that the window is open, because the calls below go through all four windows for each
    // key.
    const auto closeIf = [&](Dialog window, bool itsOwnKey) {
        if (window.isOpen() && (itsOwnKey || key == Key::escape))
            window.closeWindow();
    };
    closeIf(ui.newLevelDialog, key == keyOf('N'));
    closeIf(ui.spriteDialog, key == keyOf('S'));
    closeIf(ui.statsWindow, key == keyOf('V'));
    // This window has no key of its own and no field to type into, so whatever key arrives closes
    // it.
    closeIf(ui.aboutWindow, true);
}

} // namespace

// The order matters. With a dialog open no key reaches the commands, so the N that closes the New
// Level dialog does not open it again. While letters are being typed they go to typeKey and do not
// act as shortcuts.
void anyKey(KeyEvent event) {
    if (secondaryWindowIsOpen())
        closeSecondaryWindow(event.key);
    else if (typing)
        typeKey(event.key);
    else
        runCommand(event);
}

} // namespace gravelop

// Types letters into the tile plane.
#include "view/tools/letters.h"

#include "core/documents.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/layers.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

/// The menus stay in reach while typing, so the level under the cursor can change or go.
bool cursorIsOnLevel() {
    // Reads the typing state unchecked, so it may be called only while typing goes on.
    return levelIsShown() && currentLevel().cells().contains(typing->cell());
}

void typeLetter(int index) {
    // The sum is an int, so a tile past maxWord is noticed instead of wrapping round. Such a
    // letter writes nothing, yet the cursor still moves on.
    if (const int tile = brush.currentTile() + index; tile <= maxWord) {
        setTile(typing->cell(), static_cast<Word>(tile));
        currentLevel().modified = true;
    }
    ++typing->lettersCol;
}

void applyKey(Key key) {
    switch (key) {
    case Key::space:
    case Key::right:
        ++typing->lettersCol;
        break;
    case Key::backspace:
    case Key::left:
        --typing->lettersCol;
        break;
    case Key::up:
        --typing->lettersRow;
        break;
    case Key::down:
        ++typing->lettersRow;
        break;
    case Key::enter:
        ++typing->lettersRow;
        // Back to the column where typing began, not to the level's first column.
        typing->lettersCol = typing->lettersStartCol;
        break;
    default:
        if (const auto index = placeAmong(key, 'A', 'Z'))
            typeLetter(*index);
    }
}

// Rebuilding the layers takes the inverted cell away, but that needs a level, and the last one may
// have been closed while typing.
void endTyping() {
    typing.reset();
    if (levelIsOpen())
        addSprites();
    showStatus();
}

} // namespace

void letters(Cell cell) {
    placeLettersCursor(cell);
    currentLevel().modified = true;
}

void placeLettersCursor(Cell cell) {
    typing = {.lettersRow = cell.row, .lettersCol = cell.col, .lettersStartCol = cell.col};
}

void showLettersCursor() {
    addSprites();
    addExtras(only(typing->cell()));
}

void typeKey(Key key) {
    if (cursorIsOnLevel())
        applyKey(key);
    // Checked again because the key may just have moved the cursor off the level: Left in the
    // first column ends typing as Escape does.
    if (key == Key::escape || !cursorIsOnLevel()) {
        endTyping();
        return;
    }
    showLettersCursor();
    ui.mainWindow.repaintFG();
}

} // namespace gravelop

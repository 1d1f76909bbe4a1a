// The handlers of the Sprites menu and the Sprite # dialog.
#include "shell/sprite_choice.h"

#include "core/modes.h"
#include "core/number_entry.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/sprites_menu.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

void enterSpriteMode() {
    setMode(modes.spriteMode, true);
    showStatus();
}

/// A word may also be typed as the signed number that has the same bits.
std::optional<Word> readWord(std::string_view text) {
    const std::optional<double> number = readWholeNumber(text);
    if (!number || *number < std::numeric_limits<std::int16_t>::min() || *number > maxWord)
        return std::nullopt;
    return static_cast<Word>(static_cast<int>(*number));
}

} // namespace

void mSpritesXSel(std::size_t index) {
    const std::vector<MenuItem>& items = spriteChoices.spriteMenuItems;
    brush.curSprite = spriteWord(index, items.size());
    markSpriteItem(items[index]);
    enterSpriteMode();
}

void mSpritesOtherSel() {
    ui.spriteEdit.setText(std::to_string(brush.curSprite));
    ui.spriteDialog.openWindow();
}

void spriteOKSel() {
    ui.spriteDialog.closeWindow();
    const std::optional<Word> word = readWord(ui.spriteEdit.getText());
    if (!word)
        return;
    brush.curSprite = *word;
    markCurrentSprite();
    enterSpriteMode();
}

} // namespace gravelop

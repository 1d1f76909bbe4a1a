// Builds the Sprites menu and keeps its check mark and last caption true.
#include "view/sprites_menu.h"

#include "core/documents.h"
#include "core/state.h"
#include "core/ui.h"

namespace gravelop {
namespace {

// Fills the menu from the current episode's sprite names and keeps the item handles in
// spriteChoices, where the marking functions find them. A rebuild empties the old menu first and
// marks the current sprite last. The last item starts with an empty caption, so captionOtherSprite
// has to run afterwards.
std::string caption(Word word, std::string_view name) {
    return "(" + std::to_string(word) + ") " + plainCaption(name);
}

} // namespace

void rebuildSpritesMenu() {
    emptySpritesMenu();
    const std::vector<std::string>& names = currentEpisode().spriteNames;
    for (std::size_t index = 0; index < names.size(); ++index)
        spriteChoices.spriteMenuItems.push_back(
            ui.spritesMenu.addItem(caption(spriteWord(index, names.size()), names[index]),
                                   [index] { spriteChoices.onSprite(index); }));
    ui.spritesMenu.addSeparator();
    spriteChoices.otherSpriteItem = ui.spritesMenu.addItem("", spriteChoices.onOtherSprite);
    markCurrentSprite();
}

void emptySpritesMenu() {
    ui.spritesMenu.clear();
    spriteChoices.spriteMenuItems.clear();
    spriteChoices.otherSpriteItem = {};
    // Without this, captionOtherSprite could find its word unchanged after a rebuild and leave the
    // new item's caption empty.
    spriteChoices.shownSprite.reset();
}

// Sets or clears every item, so it need not know which one was marked before.
void markSpriteItem(MenuItem item) {
    spriteChoices.otherSpriteItem.setCheck(item == spriteChoices.otherSpriteItem);
    for (const MenuItem listed : spriteChoices.spriteMenuItems)
        listed.setCheck(item == listed);
}

// A word that matches no listed sprite, such as a link, falls to the last item.
void markCurrentSprite() {
    const std::vector<MenuItem>& items = spriteChoices.spriteMenuItems;
    const auto index = spriteIndex(brush.curSprite, items.size());
    markSpriteItem(index ? items[*index] : spriteChoices.otherSpriteItem);
}

void captionOtherSprite() {
    if (spriteChoices.shownSprite == brush.curSprite)
        return;
    spriteChoices.otherSpriteItem.setText(caption(brush.curSprite, "Other Sprite "));
    spriteChoices.shownSprite = brush.curSprite;
}

} // namespace gravelop

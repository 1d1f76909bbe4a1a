// The Sprites menu: an item for each sprite of the current episode, and one for any other word.
#pragma once

#include "toolkit/menu.h"

namespace gravelop {

void rebuildSpritesMenu();
void emptySpritesMenu();

/// Gives this item the menu's one check mark.
void markSpriteItem(MenuItem item);

/// Marks the item that stands for the current sprite.
void markCurrentSprite();

/// Shows the current sprite in the caption of the last item.
void captionOtherSprite();

} // namespace gravelop

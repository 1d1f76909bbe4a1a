// Choosing the current sprite, from the Sprites menu or by its number.
#pragma once

#include <cstddef>

namespace gravelop {

/// `index` is the item's place in the menu, from 0.
void mSpritesXSel(std::size_t index);
void mSpritesOtherSel();
void spriteOKSel();

} // namespace gravelop

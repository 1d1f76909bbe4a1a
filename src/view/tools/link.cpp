// Links one cell to another.
#include "view/tools/link.h"

#include "core/documents.h"
#include "core/messages.h"
#include "core/sprite_word.h"

namespace gravelop {

void link(Cell from, Cell to) {
    // There is no word for a distance out of range, such as 128 columns to the right. The level
    // then stays untouched and unmodified.
    const std::optional<Word> word = linkWord(to - from);
    if (!word) {
        showError("These cells are too far apart:\n"
                  "A link reaches from -128 to 127 cells, across and down.");
        return;
    }
    currentLevel().spritePlane[from] = *word;
    currentLevel().modified = true;
}

} // namespace gravelop

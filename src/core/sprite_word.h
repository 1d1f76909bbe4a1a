// What a word of the sprite plane means: nothing, a sprite, or a link to another cell.
#pragma once

#include "core/cell.h"
#include "core/plane.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace gravelop {

constexpr Word noSprite = 0;

/// Stands for the last line of the sprite list, however long that is.
constexpr Word lastSprite = 255;

/// The place, from 0, of the word's sprite in a list of so many; none for `noSprite` and a link.
constexpr std::optional<std::size_t> spriteIndex(Word word, std::size_t listed) {
    if (word == lastSprite)
        return listed - 1;
    if (word != noSprite && word < listed)
        return word - 1;
    return std::nullopt;
}

/// The word for a place, from 0, in a sprite list of so many.
constexpr Word spriteWord(std::size_t index, std::size_t listed) {
    return index + 1 == listed ? lastSprite : static_cast<Word>(index + 1);
}

/// A link holds the rows to its target in the high byte and the columns in the low one.
constexpr Offset linkOffset(Word word) {
    return {static_cast<std::int8_t>(word >> 8), static_cast<std::int8_t>(word)};
}

/// None if the target is further away than a signed byte can say.
constexpr std::optional<Word> linkWord(Offset offset) {
    const auto word = static_cast<Word>(static_cast<std::uint8_t>(offset.rows) << 8 |
                                        static_cast<std::uint8_t>(offset.cols));
    return linkOffset(word) == offset ? std::optional(word) : std::nullopt;
}

} // namespace gravelop

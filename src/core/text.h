// Numbers as text of a fixed width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gravelop {

/// The number, filled up on the left to at least `width` characters.
inline std::string padded(std::int64_t number, std::size_t width, char fill) {
    const std::string digits = std::to_string(number);
    return std::string(width > digits.size() ? width - digits.size() : 0, fill) + digits;
}

/// Whether the byte is one of those that follow the first of a UTF-8 character.
constexpr bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace gravelop

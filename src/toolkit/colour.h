// The colour of a pixel.
#pragma once

#include <cstdint>

namespace gravelop {

/// 0xFFRRGGBB, as screens take it.
enum class Colour : std::uint32_t {};

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour{0xFF000000U | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue};
}

constexpr Colour inverted(Colour colour) {
    return Colour{static_cast<std::uint32_t>(colour) ^ 0x00FFFFFFU};
}

constexpr Colour black = rgb(0, 0, 0);

/// What a transparent copy leaves out.
constexpr Colour keyColour = rgb(255, 0, 255);

} // namespace gravelop

// Reads the number typed into a field of a dialog.
#include "core/number_entry.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace gravelop {
namespace {

constexpr std::string_view blanks = " \t\n\r";
constexpr std::string_view decimalDigits = "0123456789";
constexpr std::string_view hexDigits = "0123456789ABCDEF";

/// The length of the text's first run of these characters.
std::size_t leading(std::string_view text, std::string_view characters) {
    return std::min(text.find_first_not_of(characters), text.size());
}

bool skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::optional<double> readAs(std::string_view text, std::chars_format format) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format);
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<double> readUnsigned(std::string_view text) {
    if (skip(text, '#'))
        return readAs(text.substr(0, leading(text, hexDigits)), std::chars_format::hex);

    const std::size_t whole = leading(text, decimalDigits);
    if (whole == 0)
        return std::nullopt;
    // A point without digits after it ends the number, and no exponent can follow.
    if (std::string_view rest = text.substr(whole);
        skip(rest, '.') && !leading(rest, decimalDigits))
        text = text.substr(0, whole);
    return readAs(text, std::chars_format::general);
}

/// The code of the one UTF-8 character before the closing quote.
std::optional<double> readCharacter(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    const int marks = std::countl_one(lead);
    const std::size_t length = std::max(marks, 1);
    if (text.size() <= length || text[length] != '\'')
        return std::nullopt;

    double code = lead & (0xFF >> marks);
    for (const char next : text.substr(1, length - 1))
        code = code * 64 + (next & 0x3F);
    return code;
}

} // namespace

std::optional<double> readWholeNumber(std::string_view text) {
    text.remove_prefix(leading(text, blanks));
    if (skip(text, '\''))
        return readCharacter(text);

    const bool negative = skip(text, '-');
    if (!negative)
        skip(text, '+');
    const std::optional<double> magnitude = readUnsigned(text);
    if (!magnitude || *magnitude != std::floor(*magnitude))
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

} // namespace gravelop

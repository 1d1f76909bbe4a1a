// Splits the text of an episode script into paragraphs, lines and words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gravelop {

using ScriptNumber = std::int64_t;

/// Larger numbers read as this one. A level's cells times this still fit a `ScriptNumber`.
constexpr ScriptNumber maxScriptNumber = 100'000'000'000'000;

using ScriptWord = std::variant<ScriptNumber, std::string>;
using ScriptLine = std::vector<ScriptWord>; // never empty
using Paragraph = std::vector<ScriptLine>;  // never empty

std::vector<Paragraph> splitScript(std::string_view text);

/// Null if the word is a string.
inline const ScriptNumber* asNumber(const ScriptWord& word) {
    return std::get_if<ScriptNumber>(&word);
}

/// Null if the word is a number.
inline const std::string* asString(const ScriptWord& word) {
    return std::get_if<std::string>(&word);
}

} // namespace gravelop

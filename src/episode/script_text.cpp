// Splits the text of an episode script into paragraphs, lines and words.
#include "episode/script_text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace gravelop {
namespace {

// Cuts the text of a script into paragraphs, lines and words in one pass. `takeLine` and
// `takeCharacter` shorten the view they are given, so that view is the reading position.
// `splitScript` passes each line to `splitLine`, which cuts off the comment and lets `toWord` tell
// numbers from strings. Lines without words are not stored but part the paragraphs.
constexpr char ctrlZ = 26; // DOS editors end a file with it
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t";

std::optional<char> takeCharacter(std::string_view& text) {
    // Makes "\r\n" read as "\n". The test for empty text must come after it, since the "\r" may
    // have been the last character.
    if (text.starts_with('\r'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

/// None once the text has ended.
std::optional<std::string> takeLine(std::string_view& text) {
    std::optional<char> next = takeCharacter(text);
    // An empty line is returned as an empty string, so it does not end the loop in `splitScript`.
    if (!next || next == ctrlZ)
        return std::nullopt;
    std::string line;
    for (; next && next != '\n' && next != ctrlZ; next = takeCharacter(text))
        line += *next;
    return line;
}

// The spelling must not be empty, or `begin() + 1` would be out of range. An underscore stands for
// a space except in first place: "_a_b" becomes "_a b". Capping at every digit keeps the product
// from overflowing.
ScriptWord toWord(std::string_view spelling) {
    if (spelling.find_first_not_of("0123456789") == std::string_view::npos) {
        ScriptNumber number = 0;
        for (const char digit : spelling)
            number = std::min(number * 10 + (digit - '0'), maxScriptNumber);
        return number;
    }
    std::string word(spelling);
    std::replace(word.begin() + 1, word.end(), '_', ' ');
    return word;
}

ScriptLine splitLine(std::string_view line) {
    line = line.substr(0, line.find(';'));
    ScriptLine words;
    std::size_t start = line.find_first_not_of(blanks);
    while (start != std::string_view::npos) {
        // At the last word `end` may be `npos`; `substr` then takes the rest, and the next search
        // ends the loop.
        const std::size_t end = line.find_first_of(blanks, start);
        words.push_back(toWord(line.substr(start, end - start)));
        start = line.find_first_not_of(blanks, end);
    }
    return words;
}

} // namespace

std::vector<Paragraph> splitScript(std::string_view text) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::vector<Paragraph> paragraphs;
    bool inParagraph = false;
    while (const std::optional<std::string> line = takeLine(text)) {
        ScriptLine words = splitLine(*line);
        const bool wasInParagraph = std::exchange(inParagraph, !words.empty());
        // A line with only a comment has no words either, so it also ends a paragraph.
        if (inParagraph && !wasInParagraph)
            paragraphs.emplace_back();
        if (inParagraph)
            paragraphs.back().push_back(std::move(words));
    }
    return paragraphs;
}

} // namespace gravelop

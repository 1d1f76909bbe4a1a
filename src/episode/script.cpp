// Checks the paragraphs of an episode script and turns their lines into records.
#include "episode/script.h"

#include "episode/tile_group_line.h"

#include <algorithm>
#include <optional>

namespace gravelop {
namespace {

// Turns paragraphs in the form that `splitScript` returns into a `Script`. `readScript` checks how
// many paragraphs there are, then hands each to `readParagraph` with the reader for its kind of
// line: border, sprite, category or tile group. The paragraphs are read in order and the first
// fault ends the work, so the caller gets either a whole `Script` or one message. The readers look
// at the first word of a line without a test, and so rely on lines never being empty.
constexpr std::size_t paragraphCount = 4;

Result<Word> readBorderLine(const ScriptLine& line) {
    const ScriptNumber* tile = asNumber(line.front());
    // The upper limit is what makes the cast below lossless.
    if (line.size() != 1 || !tile || *tile > maxWord)
        return Error{"Expected number."};
    return static_cast<Word>(*tile);
}

/// "+" and four digits from 0 to 4.
std::optional<Marker> readMarker(const ScriptWord& word) {
    const std::string* text = asString(word);
    if (!text || text->size() != 5 || !text->starts_with('+') ||
        text->find_first_not_of("01234", 1) != std::string::npos)
        return std::nullopt;
    const auto digit = [&](int place) { return (*text)[place] - '0'; };
    // "+0143" gives a line from (0, 1) to (4, 3). The plus sign keeps `toWord` from reading such a
    // word as a number.
    return Marker{{digit(1), digit(2)}, {digit(3), digit(4)}};
}

/// name picture [marker]...
Result<SpriteLine> readSpriteLine(const ScriptLine& line) {
    const Error malformed{"Expected string number [+number]... ."};
    if (line.size() < 2 || !asString(line[0]) || !asNumber(line[1]))
        return malformed;

    SpriteLine sprite{.name = *asString(line[0]), .pictureNumber = *asNumber(line[1])};
    for (std::size_t i = 2; i < line.size(); ++i) {
        const std::optional<Marker> marker = readMarker(line[i]);
        if (!marker)
            return malformed;
        sprite.markers.push_back(*marker);
    }
    return sprite;
}

/// name [tile]... [= [value] total]
Result<StatCategory> readCategoryLine(const ScriptLine& line) {
    const Error malformed{"Expected string number... [ = [number] string]."};
    if (!asString(line.front()))
        return malformed;
    StatCategory category{.statName = *asString(line.front())};

    auto tilesEnd = line.end();
    const auto equals = std::ranges::find(line, ScriptWord{"="});
    // Without an "=" the search stops at the end and `wordsAfter` is -1. If an "=" behind the name
    // has no word or more than two after it, `tilesEnd` stays at the end of the line, and the loop
    // below rejects the "=" as a tile.
    if (const auto wordsAfter = line.end() - equals - 1; wordsAfter == 1 || wordsAfter == 2) {
        // A total without a value counts as 1: "Gem 5 6 = Points" gives tiles 5 and 6, value 1 and
        // group "Points".
        const ScriptWord value = wordsAfter == 2 ? equals[1] : ScriptNumber{1};
        if (!asNumber(value) || !asString(line.back()))
            return malformed;
        category.statValue = *asNumber(value);
        category.statGroup = *asString(line.back());
        tilesEnd = equals;
    }
    // If the name itself is "=", `tilesEnd` may lie before the first word tried here. The test
    // must then be `<`, as `!=` would run past the line.
    for (auto word = line.begin() + 1; word < tilesEnd; ++word) {
        const ScriptNumber* tile = asNumber(*word);
        if (!tile)
            return malformed;
        if (*tile <= maxWord) // no cell can hold a larger one
            category.statTiles.set(*tile);
    }
    return category;
}

/// Reads every line of the paragraph with this number, and says where the first fault is.
template <typename Record>
Result<std::vector<Record>> readParagraph(const std::vector<Paragraph>& paragraphs, int number,
                                          Result<Record> (*readLine)(const ScriptLine&)) {
    std::vector<Record> records;
    for (const ScriptLine& line : paragraphs[number - 1]) {
        Result<Record> record = readLine(line);
        // Each good line has left one record, so the faulty line is the one after them, counted
        // within its paragraph.
        if (!record)
            return Error{"Error in paragraph " + std::to_string(number) + ", line " +
                         std::to_string(records.size() + 1) + ":\n" + record.error().reason};
        records.push_back(std::move(*record));
    }
    return records;
}

} // namespace

Result<Script> readScript(const std::vector<Paragraph>& paragraphs) {
    // This also keeps the index in `readParagraph` within bounds.
    if (paragraphs.size() != paragraphCount)
        return Error{"Error in script file:\nExpected 4 paragraphs, but found " +
                     std::to_string(paragraphs.size()) + "."};
    if (paragraphs.front().size() != 1)
        return Error{"Error in paragraph 1:\nExpected 1 line."};

    const auto border = readParagraph(paragraphs, 1, readBorderLine);
    if (!border)
        return border.error();
    auto sprites = readParagraph(paragraphs, 2, readSpriteLine);
    if (!sprites)
        return sprites.error();
    auto categories = readParagraph(paragraphs, 3, readCategoryLine);
    if (!categories)
        return categories.error();
    auto groups = readParagraph(paragraphs, 4, readTileGroupLine);
    if (!groups)
        return groups.error();
    // Paragraph 1 was checked to have one line, so there is a front record.
    return Script{border->front(), std::move(*sprites), std::move(*categories), std::move(*groups)};
}

} // namespace gravelop

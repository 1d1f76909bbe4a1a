// The episode script: how its text is split, what it yields, and each of its messages.
#include "episode/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gravelop {
namespace {

using testing::ElementsAre;

/// A valid script with one paragraph replaced.
Result<Script> readWith(int number, const std::string& paragraph) {
    // Each default is the shortest paragraph that passes, so any error comes from the replaced
    // one. Paragraphs are numbered from 1, as in the messages.
    std::array<std::string, 4> paragraphs{"7", "Player 1", "Ice 1", "* 1"};
    paragraphs.at(number - 1) = paragraph;
    std::string text;
    for (const std::string& each : paragraphs)
        text += each + "\n\n";
    return readScript(splitScript(text));
}

std::string messageOf(const Result<Script>& script) {
    return script ? "no error" : script.error().reason;
}

// Counts with an int because a Word could never exceed maxWord, and the loop would not end.
std::vector<int> tilesIn(const TileSet& set) {
    std::vector<int> tiles;
    for (int tile = 0; tile <= maxWord; ++tile)
        if (set[tile])
            tiles.push_back(tile);
    return tiles;
}

TEST(Script, TextSplitsIntoParagraphsLinesAndWords) {
    // Only plain digits become numbers: "007" gives 7, while "-5" and "1.5" stay text. A line
    // holding just a comment counts as blank and so separates paragraphs. Underscores turn into
    // spaces, a lone carriage return vanishes while a doubled one leaves one behind, and a number
    // too long to hold is capped at maxScriptNumber.
    const std::vector<std::pair<std::string, std::vector<Paragraph>>> cases{
        {"\n ; only a comment\n\t\n", {}},
        {"\na\t007  -5\r\nb;c d\n\n; x\n\n1.5", {{{"a", 7, "-5"}, {"b"}}, {{"1.5"}}}},
        {"a\n; a comment line separates\nb", {{{"a"}}, {{"b"}}}},
        {"_Blue_Gem_ 1_2", {{{"_Blue Gem ", "1 2"}}}},
        {"a\rb\r\rc\r", {{{"ab\rc"}}}},
        {"\xEF\xBB\xBF; saved with a byte-order mark\n7", {{{7}}}},
        {"a\032b\n\032c", {{{"a"}, {"b"}}}},
        {"99999999999999999999999", {{{maxScriptNumber}}}},
    };
    for (const auto& [text, paragraphs] : cases)
        EXPECT_EQ(splitScript(text), paragraphs) << text;
}

TEST(Script, SpriteLinesGiveNamesPicturesAndMarkers) {
    // Picture numbers may exceed a word, as 70000 does. A marker's four digits are taken one by
    // one: +4123 yields the pairs 4, 1 and 2, 3.
    const Result<Script> script = readWith(2, "Blue_Gem 7\nArrow 70000 +0044 +4123");
    ASSERT_EQ(messageOf(script), "no error");
    // This 7 is the first paragraph that readWith supplies, not the picture number of the first
    // sprite.
    EXPECT_EQ(script->borderTiles, 7);
    EXPECT_THAT(script->sprites,
                ElementsAre(testing::FieldsAre("Blue Gem", 7, testing::IsEmpty()),
                            testing::FieldsAre(
                                "Arrow", 70000,
                                ElementsAre(Marker{{0, 0}, {4, 4}}, Marker{{4, 1}, {2, 3}}))));
}

TEST(Script, CategoriesComeInThreeForms) {
    struct Case {
        std::string line;
        std::vector<int> tiles;
        std::int64_t value;
        std::string total;
    };
    // Tiles alone give value 0 and no total; a total without a number counts 1 for each. 65546 is
    // above maxWord and adds no tile, while 5000000000 checks that values may exceed 32 bits.
    const std::vector<Case> cases{
        {"Gem 10 12 65546", {10, 12}, 0, ""},
        {"Gem 20 21 = Points", {20, 21}, 1, "Points"},
        {"Gem 20 = 5000000000 Points", {20}, 5000000000, "Points"},
        {"Gem = Points", {}, 1, "Points"},
    };
    for (const auto& [line, tiles, value, total] : cases) {
        const Result<Script> script = readWith(3, line);
        ASSERT_EQ(messageOf(script), "no error") << line;
        const StatCategory& category = script->statCategories.at(0);
        EXPECT_EQ(tilesIn(category.statTiles), tiles) << line;
        EXPECT_THAT(category, testing::FieldsAre("Gem", testing::_, value, total)) << line;
    }
}

TEST(Script, GroupsTakeTheirFirstTilesAsVariantsAndAllAsLinks) {
    struct Case {
        std::string line;
        std::vector<int> directions;
        std::vector<Word> variants;
        std::size_t links;
    };
    // There are two to the power of the directions variants, and 2, 4, 6, 8 are assumed without a
    // star. "*22" takes four: 8, 1, 2, 3. Ranges can be chained, so "1 - 2 - 5" is 1 to 5 and
    // makes six links with the 8. Numbers above maxWord are not linked, which caps the last case
    // at 65536.
    const std::vector<Case> cases{
        {"0 - 15", {2, 4, 6, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16},
        {"* 9 4", {}, {9}, 2},
        {"*22 8 1 - 2 - 5", {2, 2}, {8, 1, 2, 3}, 6},
        {"*1 65535 3 70000", {1}, {65535, 3}, 2},
        {"*81 0 - 999999999", {8, 1}, {0, 1, 2, 3}, 65536},
    };
    for (const auto& [line, directions, variants, links] : cases) {
        const Result<Script> script = readWith(4, line);
        ASSERT_EQ(messageOf(script), "no error") << line;
        const TileGroup& group = script->tileGroups.at(0);
        EXPECT_EQ(group.groupDirections, directions) << line;
        EXPECT_EQ(group.variants, variants) << line;
        EXPECT_EQ(group.groupLinks.count(), links) << line;
    }
}

TEST(Script, EachBrokenLineGivesItsMessage) {
    // Every line listed must give the same message when it stands alone in that paragraph.
    struct Rule {
        int paragraph;
        std::string message;
        std::vector<std::string> lines;
    };
    // Ranges must rise, so "5 - 5" fails. The 70 directions check that the count is printed
    // exactly though it exceeds 64 bits. Enough numbers do not suffice if one among the variants
    // is no tile: "*2 65535 - 65536" fails on its second, and "70000 0 - 15" on its first.
    const std::vector<Rule> rules{
        {1, "Expected number.", {"12 13", "x12", "65536"}},
        {2,
         "Expected string number [+number]... .",
         {"Blue", "7 7", "Blue x", "Blue 7 +0045", "Blue 7 +004", "Blue 7 10044", "Blue 7 -0044"}},
        {3,
         "Expected string number... [ = [number] string].",
         {"5 6", "Gem x", "Gem 20 =", "Gem = 5", "Gem = a b", "Gem x = a", "Gem 20 = 5 6 Points"}},
        {4,
         "When first word is string, expected *directions number... .",
         {"*29 1 -", "x 1", "- 1"}},
        {4,
         "Problem with number - number range.",
         {"*2468 - 3 4", "0 - 15 -", "5 - 5", "6 - 5", "* 1 - x", "* 1 x - 3", "1 - - 3"}},
        {4, "Expected at least 2^4=16 tile numbers.", {"*2468 0 - 14", "*2468 x"}},
        {4, "Expected at least 2^0=1 tile numbers.", {"*"}},
        {4,
         "Expected at least 2^70=1180591620717411303424 tile numbers.",
         {"*" + std::string(70, '2') + " 0 - 999999999"}},
        {4,
         "When first word in string, expected *directions number... .",
         {"*2 1 x", "* 1 x", "*2 65535 - 65536", "*" + std::string(29, '2') + " 0 - 999999999"}},
        {4,
         "Without *directions term, expected 16 or more numbers.",
         {"0 - 14", "0 - 15 x", "70000 0 - 15"}},
    };
    for (const auto& [paragraph, message, lines] : rules)
        for (const std::string& line : lines)
            EXPECT_EQ(messageOf(readWith(paragraph, line)),
                      "Error in paragraph " + std::to_string(paragraph) + ", line 1:\n" + message)
                << line;
}

TEST(Script, OnlyTheFirstFaultIsReported) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Error in script file:\nExpected 4 paragraphs, but found 0."},
        {"x\n\nx\n\nx\n\nx\n\nx", "Error in script file:\nExpected 4 paragraphs, but found 5."},
        {"x\nx\n\nx\n\nx\n\nx", "Error in paragraph 1:\nExpected 1 line."},
        {"1\n\na 1\nb 2\nc\nd\n\n3\n\nx",
         "Error in paragraph 2, line 3:\nExpected string number [+number]... ."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(messageOf(readScript(splitScript(text))), message);
}

} // namespace
} // namespace gravelop

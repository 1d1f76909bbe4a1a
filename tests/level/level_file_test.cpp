// The bytes of level files: those the editor writes, and those found in the wild.
#include "level/level_file.h"

#include "support/test_files.h"
#include "support/values.h"

#include <gtest/gtest.h>

namespace gravelop {
namespace {

// Starts a run of three words: this tag, a count, and the word to repeat.
constexpr unsigned tag = 0xFEFE;

// planeBytes is the size of one plane with its padding. The second word is left 0, so this serves
// only sizes below 65536.
std::string header(unsigned width, unsigned height, unsigned planeBytes) {
    return bytesOf({2 * planeBytes + 32, 0, width, height, 2, 0, 0, 0, 0, planeBytes});
}

// Checks both directions, so the encoder must give exactly these bytes and not just some that
// decode alike.
void expectRoundTrip(const LevelPlanes& level, const std::string& bytes) {
    EXPECT_EQ(*encodeLevel(level.tilePlane, level.spritePlane), bytes);
    EXPECT_EQ(*decodeLevel(bytes), level);
}

TEST(LevelFile, TheSmallestNewLevelIs46Bytes) {
    LevelPlanes level{makePlane(5, 5, 9), makePlane(5, 5)};
    level.tilePlane[{3, 3}] = 143;
    // 25 words are padded to 32, which is 64 bytes. Cell {3, 3} is the 13th, with 12 nines on
    // either side. The last run is 7 padding words, 25 empty sprites and 7 more padding words: 39
    // zeros.
    const std::string bytes = bytesOf({160, 0, 5, 5, 2, 0, 0, 0, 0, 64}) +
                              bytesOf({tag, 8, 0, tag, 12, 9, 143, tag, 12, 9, tag, 39, 0});
    ASSERT_EQ(bytes.size(), 46);
    expectRoundTrip(level, bytes);
}

TEST(LevelFile, RunsOfFourAndTheTagItselfAreTaggedAcrossPlanes) {
    // The 8 reserved words and the first tile make 9 zeros. Three ones stay plain, while three
    // twos and the first sprite join into a run of 4. A lone tag must be written as a run of 1, or
    // it would be read as the start of a run.
    expectRoundTrip(
        {planeOf({{0, 1, 1, 1, tag, 2, 2, 2}}), planeOf({{2, 3, 3, 3, 3, 3, 3, 65535}})},
        header(8, 1, 16) + bytesOf({tag, 9, 0, 1, 1, 1, tag, 1, tag, tag, 4, 2, tag, 6, 3, 65535}));
}

TEST(LevelFile, TheLargestLevelFitsAndOneCellMoreIsRefused) {
    // 32760 words are 65520 bytes a plane, and 2 * 65520 + 32 = 131072 needs the second size word.
    // All 8 + 2 * 32760 = 65528 zeros still fit one run.
    expectRoundTrip({makePlane(180, 182), makePlane(180, 182)},
                    bytesOf({0, 2, 180, 182, 2, 0, 0, 0, 0, 65520, tag, 65528, 0}));
    EXPECT_FALSE(encodeLevel(makePlane(181, 181), makePlane(181, 181)));
}

TEST(LevelFile, JunkInEveryFieldThatTheGameIgnoresIsIgnored) {
    const std::string reserved = bytesOf({tag, 8, 0});
    const std::string tiles = bytesOf({1, 2, 3});
    const std::string padding = bytesOf({tag, 5, 0});
    const std::string sprites = bytesOf({4, 5, 5});
    const std::string start = header(3, 1, 16) + reserved + tiles + padding;
    // All cases decode to the same planes. In the first, the sprites start after 8 words although
    // the plane size says 999; in the last, a plane size of 6 bytes puts them right after the 3
    // tiles.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"junk", bytesOf({1, 0, 3, 1, 9, tag, 9, 9, 9, 999, 1, 2, 3, 4, 5, 6, 7, 8}) + tiles +
                     bytesOf({9, 8, 7, 6, 5}) + sprites},
        {"no last padding", start + sprites},
        {"words, half a run and half a word after it", start + sprites + bytesOf({7, tag}) + "x"},
        {"an empty run and a far too long one", start + bytesOf({tag, 0, 9, 4, tag, 65535, 5})},
        {"unpadded planes", header(3, 1, 6) + reserved + tiles + sprites + padding},
    };
    for (const auto& [name, bytes] : cases) {
        const Result<LevelPlanes> level = decodeLevel(bytes);
        ASSERT_TRUE(level) << name;
        EXPECT_EQ(*level, (LevelPlanes{planeOf({{1, 2, 3}}), planeOf({{4, 5, 5}})})) << name;
    }
}

TEST(LevelFile, WhatCannotBeALevelIsRefusedWithItsReason) {
    // Enough words for any level, so that only the size can be the reason for refusal.
    const std::string plenty = bytesOf({tag, 65535, 1, tag, 65535, 1});
    // 19 bytes is one short of the header. A 5 by 5 level needs 8 + 32 + 25 = 65 words, as the
    // last padding may be absent; the run of 64 leaves one missing, which neither half a word nor
    // half a run makes up.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "The file is too short to be a level."},
        {header(5, 5, 64).substr(0, 19), "The file is too short to be a level."},
        {header(0, 5, 64) + plenty, "Its width or height is 0."},
        {header(5, 0, 64) + plenty, "Its width or height is 0."},
        {header(181, 181, 0) + plenty, "A level can hold at most 32760 cells."},
        {header(65535, 65535, 0) + plenty, "A level can hold at most 32760 cells."},
        {header(5, 5, 64) + bytesOf({tag, 64, 1}) + "x", "The file ends before the level does."},
        {header(5, 5, 64) + bytesOf({tag, 64, 1, tag, 9}), "The file ends before the level does."},
    };
    for (const auto& [bytes, reason] : cases) {
        const Result<LevelPlanes> level = decodeLevel(bytes);
        ASSERT_FALSE(level) << reason;
        EXPECT_EQ(level.error().reason, reason);
    }
}

} // namespace
} // namespace gravelop

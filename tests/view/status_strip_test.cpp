// The texts and pictures of the status strip.
#include "support/editor_test.h"

namespace gravelop {
namespace {

// These tests render the status strip and check it two ways: by the text drawn in it, at a given
// point or anywhere, and by single pixels on the screen. Each test opens a level, changes modes,
// tools or the current slot through keys and clicks, and then looks at what the strip shows. Text
// positions count from the strip's own top left, while clicks and screen pixels count from the
// window's, 480 pixels higher.
class StatusStrip : public EditorTest {
protected:
    /// Wide enough for the three texts of the bottom line not to cover each other.
    static void widen() { resizeClient({2400, 400}); }
};

TEST_F(StatusStrip, FiveSlotsAreSpreadOverItAndTheActiveOneIsOutlined) {
    openSky(5, 5);
    // A slot is 160 pixels wide, so its texts and picture repeat at that distance: the second text
    // starts at 160 + 58 = 218 and the fifth at 640 + 58 = 698. Short numbers are padded to three
    // digits and longer ones shown whole.
    brush.tileSlots = {143, 7, 143, 143, 12345};
    click({160, 500});
    EXPECT_TRUE(stripShowsAt({218, 50}, "[2] : 007"));
    EXPECT_TRUE(stripShowsAt({698, 50}, "[5] : 12345"));
    const std::vector<std::pair<Point, Colour>> pixels{{{224, 10}, tileColour(7)},
                                                       {{255, 41}, tileColour(7)},
                                                       {{223, 10}, status.btnFaceColour},
                                                       {{219, 5}, red},
                                                       {{260, 46}, red},
                                                       {{59, 5}, status.btnFaceColour},
                                                       {{400, 70}, black},
                                                       {{799, 95}, black}};
    // The outline's corner at x 219 has its counterpart at 219 - 160 = 59 in the first slot, which
    // must stay plain because the click made the second slot active.
    for (const auto& [at, colour] : pixels)
        EXPECT_EQ(screenPixel(at + Point{0, 480}), colour) << at;
}

TEST_F(StatusStrip, NamesTheShownFileAndMarksUnsavedWork) {
    const fs::path file = openSky(5, 5);
    widen();
    EXPECT_TRUE(stripShowsAt({5, 75}, file.string() + "    "));
    modifyLevel();
    EXPECT_TRUE(stripShowsAt({5, 75}, file.string() + "  [MOD]"));
    type("T");
    EXPECT_TRUE(stripShowsAt({5, 75}, tileBitmap.string() + "    "));

    type("T");
    openSky(5, 5, "ääääääääääääääääääääääääääääääääääääääää/level02.ck1");
    modifyLevel();
    resizeClient({800, 400});
    std::string end = "ä/level02.ck1  [MOD]";
    // How many characters fit is not fixed here, so the loop tries ever longer endings. Each ä is
    // two bytes, and a path cut inside one would match no candidate.
    while (end.size() < 99 && !stripShowsAt({5, 75}, "..." + end))
        end.insert(0, "ä");
    EXPECT_LT(end.size(), 99) << "a long path loses its beginning, and nothing else";
}

TEST_F(StatusStrip, DescribesTheCurrentSpriteExceptInMapMode) {
    openSky(5, 5);
    widen();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", "None"},      {"3", "Q&A"},        {"255", "The Player"}, {"4", "+4, +0"},
        {"300", "+44, +1"}, {"128", "-128, +0"}, {"65535", "-1, -1"}};
    // A plain number reads as two signed bytes, columns in the low one and rows in the high one:
    // 300 = 1 * 256 + 44 gives +44, +1.
    for (const auto& [word, description] : cases) {
        enterSpriteNumber(word);
        EXPECT_TRUE(
            stripShows("Current tile: 143  |  Current sprite: " + word + " (" + description + ")"))
            << word;
    }
    type("M");
    EXPECT_TRUE(stripShows("Current tile: 143  |  Current sprite: 65535    "));
}

TEST_F(StatusStrip, ListsTheModesAndNamesTheArmedTool) {
    openSky(5, 5);
    widen();
    type("M");
    EXPECT_TRUE(stripShows("Settings: Tile  |  Map"));
    // P arms Paste Block and adds no entry itself; Overlay and Snap belong to that tool and go
    // when it does.
    type(" GHIDPYEUX");
    EXPECT_TRUE(stripShows("Settings: Sprite | Grid  |  Search  |  Links  |  Persistent  |  "
                           "Overlay  |  Snap  |  Automagic  |  Coord"));
    type("Z");
    EXPECT_TRUE(stripShows("----  Using Magic Tool  ----"));
}

TEST_F(StatusStrip, CoordinatesCountFromZeroAndOnlyOverTheLevel) {
    openSky(60, 10);
    type("+");
    type("+");
    // Two zoom steps make a cell 32 pixels wide, but the scroll stays in unzoomed pixels: 40 + 100
    // / 2 = 90, and 90 / 16 gives column 5.
    currentLevel().scrollX = 40;
    moveTo({100, 33});
    type("X");
    EXPECT_TRUE(stripShowsAt({5, 50}, "(5, 1)"));
    EXPECT_EQ(invertedCells(), (Cells{{2, 6}}));
    press(Qt::Key_Right);
    EXPECT_TRUE(stripShowsAt({5, 50}, "(6, 1)"));

    moveTo({100, 320});
    type("1");
    EXPECT_TRUE(stripShowsAt({5, 50}, "      "));
    type("X");
    EXPECT_THAT(invertedCells(), IsEmpty());
}

} // namespace
} // namespace gravelop

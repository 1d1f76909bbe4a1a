// Typing with the Letters tool.
#include "support/editor_test.h"

namespace gravelop {
namespace {

// Each test puts the Letters cursor on a cell of an empty level and sends keys, then checks the
// tiles written, the inverted cursor cell and the hint in the strip. While the tool is armed, keys
// go to it instead of to the commands. The cursor outlives a change of level, so it is checked
// against the level in view when the next key comes.
class Letters : public EditorTest {
protected:
    // The current tile stands for A and the following letters count up from it, so with the
    // default 200 a B writes 201.
    void startTyping(Cell cell, Word tileOfA = 200) {
        open(makePlane(5, 3));
        brush.currentTile() = tileOfA;
        useTool("Letters", {cell});
    }

    static bool hintIsShown() {
        return stripShows("----  Press [Esc] to Quit the Letters Tool  ----");
    }
};

TEST_F(Letters, KeysTypeAndMoveTheCursorAndRunNoCommand) {
    startTyping({1, 2});
    EXPECT_EQ(invertedCells(), (Cells{{1, 2}}));
    // Q writes 216 at column 2, the space leaves column 3 empty and Z writes 225 at column 4.
    // Return then goes to the next row at the column where typing began.
    type("Q Z");
    press(Qt::Key_Return);
    press('R', Qt::ControlModifier);
    // Backspace steps back without erasing, which is why the 217 typed with Ctrl+R survives. The
    // digit neither writes nor moves.
    for (const int key : {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Down, Qt::Key_3})
        press(key);
    type("A");
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    EXPECT_EQ(tiles(), planeOf({{0, 216, 0, 225, 0}, {0, 217, 0, 0, 0}, {200, 0, 0, 0, 0}}));
    EXPECT_EQ(invertedCells(), (Cells{{2, 3}}));
    EXPECT_TRUE(hintIsShown());

    // A click moves the cursor and also sets the column for Return, here 4.
    clickCell({1, 4}, Qt::RightButton);
    press(Qt::Key_Return);
    EXPECT_EQ(invertedCells(), (Cells{{2, 4}}));
}

TEST_F(Letters, EscapeOrLeavingTheLevelEndsTyping) {
    const std::vector<std::pair<Cell, int>> cases{{{2, 2}, Qt::Key_Escape},
                                                  {{1, 2}, Qt::Key_Up},
                                                  {{3, 2}, Qt::Key_Return},
                                                  {{2, 1}, Qt::Key_Left},
                                                  {{2, 5}, Qt::Key_B}};
    for (const auto& [start, key] : cases) {
        startTyping(start);
        press(key);
        EXPECT_FALSE(hintIsShown()) << start;
        EXPECT_THAT(invertedCells(), IsEmpty()) << start;
        // This holds even for the cases that write no letter, such as Escape.
        EXPECT_TRUE(currentLevel().modified);
    }
    EXPECT_EQ((tiles()[{2, 5}]), 201);
}

TEST_F(Letters, TextTypedAfterASaveOrIntoAnotherLevelIsNotLost) {
    startTyping({1, 1});
    choose("File", "Save");
    type("A");
    EXPECT_TRUE(currentLevel().modified);

    open(makePlane(3, 1), "other.ck1");
    // The cursor stood at column 2 after the A, and keeps that place in the newly opened level.
    type("B");
    EXPECT_EQ(tiles(), planeOf({{0, 201, 0}}));
    EXPECT_TRUE(currentLevel().modified);
    press(Qt::Key_Escape);
    EXPECT_TRUE(stripShows("[1] : 200")) << "the busy message of the Open does not turn up now";
}

TEST_F(Letters, ACursorWithNoLevelUnderItEndsAtTheNextKeyAndWritesNothing) {
    const std::vector<std::function<void()>> changes{
        [] {
            prompts.answers = {Answer::no};
            choose("File", "Close");
        },
        [&] { open(makePlane(4, 3), "narrow.ck1"); },
        [] { choose("Settings", "Tile Palette Mode"); },
    };
    for (const auto& change : changes) {
        startTyping({2, 5});
        change();
        // N must not reach the commands either: no other window may come to the front.
        type("N");
        EXPECT_FALSE(hintIsShown());
        EXPECT_EQ(&front(), &mainWindow());
    }
    for (const LevelDocument& level : documents.levels)
        EXPECT_THAT(level.tilePlane.words, testing::Each(0));
}

TEST_F(Letters, ALetterBeyondTheLastTileNumberIsSkipped) {
    startTyping({1, 1}, 65534);
    // C would be 65536, one more than a Word holds. Its cell stays 0, but the cursor still moves
    // on, so A lands in the third cell.
    type("BCA");
    EXPECT_THAT(std::span(tiles().words).first(3), ElementsAre(65535, 0, 65534));
}

} // namespace
} // namespace gravelop

// The life of the armed tool, and its previews.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Tools = EditorTest;

// The tests arm tools by key or menu item, click cells, and compare the checked menu item, the
// inverted cells and the tiles written. Cells are given as row and column from 1. A two-cell tool
// keeps its first cell until the second click, another tool, or a switch to a level that does not
// contain it.
TEST_F(Tools, EachKeyArmsItsToolAndShowsItsPreviewWithoutAMove) {
    openSky(6, 7);
    moveTo(over({2, 3}));
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string item;
        Cells inverted;
    };
    const Cells row = cellsOf({{2, 1}, {2, 6}});
    const Cells column = cellsOf({{1, 3}, {7, 3}});
    const Cells cell{{2, 3}};
    const std::vector<Case> cases{
        {'R', Qt::ControlModifier | Qt::ShiftModifier, "Insert Row", row},
        {'R', Qt::ShiftModifier, "Delete Row", row},
        {'C', Qt::ControlModifier, "Insert Column", column},
        {'C', Qt::ShiftModifier, "Delete Column", column},
        {'C', {}, "Copy Block", cell},
        {'P', {}, "Paste Block", {}},
        {'R', {}, "Rectangle", cell},
        {'F', {}, "Flood Fill", cell},
        {'K', Qt::AltModifier, "Link", {}},
        {'L', {}, "Letters", cell},
        {'Z', {}, "Magic Tool", cell},
    };
    // Nothing disarms the tool between two cases, so each key must also replace the tool before
    // it. Paste Block inverts nothing because no block was copied, and Link draws a box instead.
    for (const auto& [key, modifiers, item, inverted] : cases) {
        press(key, modifiers);
        EXPECT_THAT(checkedIn("Tools"), ElementsAre(item));
        EXPECT_EQ(invertedCells(), inverted) << item;
    }
}

TEST_F(Tools, EscapeItsOwnKeyAndThePaletteDisarmATool) {
    openSky(6, 6);
    moveTo(over({2, 2}));
    // In the last case R is pressed inside the palette, and must not leave Rectangle armed on the
    // way back.
    for (const std::vector<int>& keys :
         {std::vector<int>{Qt::Key_Escape}, {'C'}, {'T', 'R', 'T'}}) {
        type("C");
        for (const int key : keys)
            press(key);
        EXPECT_THAT(checkedIn("Tools"), IsEmpty());
        EXPECT_THAT(invertedCells(), IsEmpty());
    }
}

TEST_F(Tools, ASelectionRunsFromTheFirstCellInAnyDirectionAndAnotherToolDropsIt) {
    openSky(9, 9);
    useTool("Copy Block", {{5, 5}});
    moveTo(over({3, 8}));
    EXPECT_EQ(invertedCells(), cellsOf({{3, 5}, {5, 8}}));
    type("R");
    EXPECT_EQ(invertedCells(), (Cells{{3, 8}}));
}

TEST_F(Tools, AToolRunsOnceUnlessPersistent) {
    open(planeOf({{1, 1, 1, 1, 1, 1, 1}}));
    useTool("Rectangle", {{1, 1}, {1, 2}});
    EXPECT_THAT(checkedIn("Tools"), IsEmpty());
    type("D");
    // Four clicks make two rectangles: the single cell 4, then cells 7 to 6, given backwards.
    // Cells 3 and 5 keep their 1.
    useTool("Rectangle", {{1, 4}, {1, 4}, {1, 7}, {1, 6}});
    EXPECT_THAT(checkedIn("Tools"), ElementsAre("Rectangle"));
    EXPECT_EQ(tiles(), planeOf({{143, 143, 1, 143, 1, 143, 143}}));
}

TEST_F(Tools, AFirstCellOutsideTheLevelOfNowIsDroppedAndTheToolStartsOver) {
    open(planeOf({{1, 1, 1}}), "small.ck1");
    openSky(9, 9);
    useTool("Rectangle", {{9, 9}});
    press(Qt::Key_PageUp);
    // This click only discards the stale cell (9, 9). Had it counted as a new first cell, the next
    // click would have filled cells 1 and 2.
    clickCell({1, 1});
    EXPECT_FALSE(currentLevel().modified);
    clickCell({1, 2});
    clickCell({1, 3});
    EXPECT_EQ(tiles(), planeOf({{1, 143, 143}}));
}

} // namespace
} // namespace gravelop

// Copy Block and Paste Block, with Paste Overlay and Snap Paste.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Blocks = EditorTest;

// The copied block lives in the brush, apart from any level, so a test can copy it in one level
// and paste it in another, or set it directly. A paste puts the block's top left at the clicked
// cell, unless Snap moves it to a grid, and cells that fall outside the level are dropped.
TEST_F(Blocks, ACopyIsPastedIntoAnotherLevelAndClippedAtItsEdge) {
    open(planeOf({{1, 2, 3}, {4, 5, 6}}), planeOf({{0, 1, 1}, {0, 0, 0}}));
    useTool("Copy Block", {{2, 2}, {1, 3}});
    EXPECT_FALSE(currentLevel().modified);

    open(makePlane(4, 3, 9), "other.ck1");
    useTool("Paste Block", {{1, 1}});
    useTool("Paste Block", {{3, 4}});
    EXPECT_EQ(tiles(), planeOf({{2, 3, 9, 9}, {5, 6, 9, 9}, {9, 9, 9, 2}}));
    // The copied cells had sprites 1 and 1 above them, but a paste in tile mode carries only
    // tiles.
    EXPECT_EQ(sprites(), makePlane(4, 3));
    EXPECT_TRUE(currentLevel().modified);
    EXPECT_TRUE(imageMatchesPlane(currentLevel()));
}

TEST_F(Blocks, OverlayLeavesTheCurrentTileOutOfThePreviewAndThePaste) {
    open(planeOf({{9, 9, 9}}));
    brush.copyBlock = planeOf({{143, 1}});
    type("PY");
    moveTo(over({1, 2}));
    EXPECT_EQ(screenPixel(over({1, 2})), tileColour(9));
    EXPECT_EQ(screenPixel(over({1, 3})), tileColour(1));
    clickCell({1, 2});
    EXPECT_EQ(tiles(), planeOf({{9, 9, 1}}));
    EXPECT_THAT(checkedIn("Settings"), IsEmpty());
}

TEST_F(Blocks, SnapKeepsToAGridThroughThePointersCellAlsoPastTheTopLeft) {
    open(makePlane(6, 5, 9));
    brush.copyBlock = planeOf({{1, 2, 3}, {4, 5, 6}});
    moveTo(over({4, 5}));
    type("DPE");
    // The grid was fixed at (4, 5) when E was pressed, and its step is the block's size, 2 rows by
    // 3 columns. The click at (1, 1) therefore falls in the block starting at row 0, column -1, of
    // which only the 6 is inside. The click at (5, 4) snaps to (4, 2).
    clickCell({1, 1});
    clickCell({5, 4});
    EXPECT_EQ(tiles(), planeOf({{6, 9, 9, 9, 9, 9},
                                {9, 9, 9, 9, 9, 9},
                                {9, 9, 9, 9, 9, 9},
                                {9, 1, 2, 3, 9, 9},
                                {9, 4, 5, 6, 9, 9}}));
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Persistent Tools Mode", "Snap Paste Mode"));
    type("F");
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Persistent Tools Mode"));
}

} // namespace
} // namespace gravelop

// Flood Fill, the Magic tool and Automagic Mode. The test episode's ground is 100 plus 1 for a
// join to the north, 2 to the east, 4 to the south and 8 to the west; its beam is 120 plus 1 to
// the east and 2 to the west.
#include "support/editor_test.h"

namespace gravelop {
namespace {

class Magic : public EditorTest {
protected:
    void useGroups(const std::string& lines) {
        writeFile(folder / "EPIS1DAT.TXT", "7\n\nPlayer 1\n\nIce 1\n\n" + lines);
    }
};

TEST_F(Magic, JoinsGroupsUpAndLeavesTheOutermostCellsAlone) {
    open(planeOf(
        {{100, 100, 0, 0, 0}, {7, 100, 100, 0, 0}, {0, 100, 120, 120, 120}, {0, 0, 0, 0, 0}}));
    useTool("Magic Tool", {{4, 5}, {1, 1}});
    EXPECT_EQ(
        tiles(),
        planeOf(
            {{100, 100, 0, 0, 0}, {7, 115, 108, 0, 0}, {0, 101, 121, 123, 120}, {0, 0, 0, 0, 0}}));
    EXPECT_TRUE(imageMatchesPlane(currentLevel()));
}

TEST_F(Magic, AutomagicReTilesAroundAPaintedCellUnlessItIsOutermost) {
    type("U");
    open(planeOf({{0, 0, 0, 0, 0}, {0, 100, 0, 100, 0}, {0, 0, 0, 0, 0}}));
    brush.currentTile() = groundTile;
    clickCell({1, 2});
    EXPECT_EQ((tiles()[{2, 2}]), 100);
    buttonDown(over({2, 3}), Qt::LeftButton);
    EXPECT_EQ(tiles(), planeOf({{0, 100, 0, 0, 0}, {0, 103, 110, 108, 0}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(screenPixel(over({2, 4})), tileColour(108));
    buttonUp(over({2, 3}), Qt::LeftButton);
}

TEST_F(Magic, ARectangleIsWrittenFromTheFirstClickTowardsTheSecond) {
    // The outermost cell re-tiles nothing, so its neighbour joins it only if it came first.
    const Plane empty = makePlane(3, 3);
    type("U");
    brush.currentTile() = groundTile;
    open(empty);
    useTool("Rectangle", {{2, 1}, {2, 2}});
    EXPECT_EQ((tiles()[{2, 2}]), 108);
    open(empty);
    useTool("Rectangle", {{2, 2}, {2, 1}});
    EXPECT_EQ((tiles()[{2, 2}]), 100);
}

TEST_F(Magic, AFloodPassesSidesButNotCornersAndIgnoresItsOwnTile) {
    open(planeOf({{1, 1, 143, 1}, {143, 1, 143, 1}, {1, 143, 1, 1}}));
    useTool("Flood Fill", {{2, 1}});
    EXPECT_FALSE(currentLevel().modified);
    brush.currentTile() = 5;
    useTool("Flood Fill", {{2, 2}});
    EXPECT_EQ(tiles(), planeOf({{5, 5, 143, 1}, {143, 5, 143, 1}, {1, 143, 1, 1}}));
    EXPECT_TRUE(currentLevel().modified);
}

TEST_F(Magic, AnAutomagicFloodTakesAWholeGroupUnlessTheCurrentTileIsOfIt) {
    open(planeOf({{100, 105, 115, 7, 100}}));
    type("U");
    brush.currentTile() = 101;
    useTool("Flood Fill", {{1, 1}});
    EXPECT_FALSE(currentLevel().modified);
    brush.currentTile() = 5;
    useTool("Flood Fill", {{1, 1}});
    EXPECT_EQ(tiles(), planeOf({{5, 5, 5, 7, 100}}));
}

TEST_F(Magic, AFloodGoesUpThenDownThenLeftThenRight) {
    // Of the four arms of each cross, one is no outermost cell and re-tiles the middle. So the
    // middle ends up joined to that arm and to those filled before it.
    open(planeOf({{9, 0, 9, 9}, {0, 0, 0, 9}, {9, 0, 9, 9}}));
    type("U");
    brush.currentTile() = groundTile;
    useTool("Flood Fill", {{2, 2}});
    EXPECT_EQ(tiles(), planeOf({{9, 100, 9, 9}, {100, 115, 108, 9}, {9, 100, 9, 9}}));

    open(planeOf({{9, 0, 9}, {0, 0, 0}, {9, 0, 9}, {9, 0, 9}}));
    useTool("Flood Fill", {{2, 2}});
    EXPECT_EQ(tiles(), planeOf({{9, 100, 9}, {100, 105, 100}, {9, 101, 9}, {9, 100, 9}}));
}

TEST_F(Magic, AFloodEndsOnTheLargestLevelEvenWhenReTilingUndoesIt) {
    useGroups("* 1\n*2 1 1 2\n*4 2 1\n");
    open(makePlane(180, 182, 1));
    type("U");
    brush.currentTile() = 2;
    useTool("Flood Fill", {{5, 5}});
    EXPECT_EQ((tiles()[{182, 180}]), 2);
    EXPECT_EQ((tiles()[{100, 100}]), 1);
}

} // namespace
} // namespace gravelop

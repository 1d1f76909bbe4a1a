// Inserting and deleting rows and columns.
#include "support/editor_test.h"

namespace gravelop {
namespace {

// Inserting or deleting a line changes the tile plane, the sprite plane and the drawn image
// together, so the tests compare all three after a series of edits. The clicked cell names the row
// or column that is deleted, or the place the new one takes. A level has a least and a greatest
// number of cells, and an edit that would pass either changes nothing.
class RowsAndColumns : public EditorTest {
protected:
    static void expectLevel(const Plane& expectedTiles, const Plane& expectedSprites) {
        EXPECT_EQ(tiles(), expectedTiles);
        EXPECT_EQ(sprites(), expectedSprites);
        EXPECT_TRUE(imageMatchesPlane(currentLevel()));
        EXPECT_EQ(layers.viewImage.size(), currentLevel().image.size());
        EXPECT_TRUE(currentLevel().modified);
    }
};

TEST_F(RowsAndColumns, ANewLineHasTheFrameAtItsEndsHoweverShortItIs) {
    open(planeOf({{1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}}),
         planeOf({{1, 0, 0, 0, 0}, {0, 2, 0, 0, 3}}));
    // The frame tile 7 fills two cells at each end of a new line. Of five cells one is left in the
    // middle for 143, and a column of three is all frame. New sprites are 0.
    useTool("Insert Row", {{2, 4}});
    useTool("Insert Column", {{3, 2}});
    expectLevel(planeOf({{1, 7, 2, 3, 4, 5}, {7, 7, 7, 143, 7, 7}, {11, 7, 12, 13, 14, 15}}),
                planeOf({{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 3}}));
}

TEST_F(RowsAndColumns, DeletingClosesTheGapAndStopsAtFiveCells) {
    const Plane row = planeOf({{1, 2, 3, 4, 5, 6, 8}});
    open(row, row);
    useTool("Delete Row", {{1, 1}});
    EXPECT_FALSE(currentLevel().modified);
    // Columns 7 and 2 go, leaving 1, 3, 4, 5, 6. The third deletion would leave four cells and is
    // refused.
    for (const int col : {7, 2, 1})
        useTool("Delete Column", {{1, col}});
    expectLevel(planeOf({{1, 3, 4, 5, 6}}), planeOf({{1, 3, 4, 5, 6}}));

    const Plane column = planeOf({{1}, {2}, {3}, {4}, {5}, {6}});
    open(column, column);
    for (const int line : {1, 1})
        useTool("Delete Row", {{line, 1}});
    expectLevel(planeOf({{2}, {3}, {4}, {5}, {6}}), planeOf({{2}, {3}, {4}, {5}, {6}}));
}

TEST_F(RowsAndColumns, ALevelGrowsToTheLimitAndNoFurther) {
    // 180 * 181 = 32580 cells, so one more row of 180 reaches exactly 32760, which is still
    // allowed.
    const fs::path file = openSky(180, 181);
    useTool("Insert Row", {{1, 1}});
    EXPECT_THAT(takeMessages(), IsEmpty());
    const Plane full = tiles();
    for (const char* item : {"Insert Row", "Insert Column"}) {
        useTool(item, {{1, 1}});
        EXPECT_EQ(takeMessages(), Messages{errorBox(quote(file) + " cannot grow:\n" +
                                                    "A level can hold at most 32760 cells.")});
    }
    EXPECT_TRUE(tiles() == full);
}

} // namespace
} // namespace gravelop

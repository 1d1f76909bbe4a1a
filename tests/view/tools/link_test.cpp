// The Link tool.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Link = EditorTest;

// A link is stored in the sprite plane at its first cell, as the distance to the second. The tests
// click both cells and read the word back, look at the preview between the clicks, and try the
// distances on both sides of the signed byte's range.
TEST_F(Link, StoresTheWayToItsTargetAsTwoSignedBytes) {
    openSky(20, 20);
    // The high byte is rows and the low byte columns: from (10, 10) to (11, 8) is +1 and -2, so
    // 256 + 254 = 510.
    const std::vector<std::pair<Cell, Word>> cases{
        {{12, 13}, 515}, {{9, 10}, 65280}, {{9, 9}, 65535}, {{11, 8}, 510}, {{10, 10}, 0}};
    for (const auto& [target, word] : cases) {
        useTool("Link", {{10, 10}, target});
        EXPECT_EQ((sprites()[{10, 10}]), word) << target;
    }
    EXPECT_TRUE(currentLevel().modified);
}

TEST_F(Link, ItsPreviewBoxesTheFirstCellAndPointsAtThePointer) {
    openSky(9, 9);
    type("GK");
    moveTo(over({2, 2}));
    EXPECT_EQ(screenPixel({16, 20}), yellow);
    EXPECT_EQ(screenPixel({17, 20}), tileColour(skyTile)) << "not with the grid's wide pen";
    clickCell({2, 2});
    moveTo(over({2, 5}));
    EXPECT_EQ(screenPixel({16, 20}), yellow);
    // The line starts in the middle of the first cell, (24, 24). The last two points lie
    // diagonally on either side of the target's middle, (72, 24).
    for (const Point at : {Point{24, 24}, {50, 24}, {69, 21}, {74, 26}})
        EXPECT_EQ(screenPixel(at), red) << at;
}

TEST_F(Link, ATargetOutOfReachIsAnErrorAndWritesNothing) {
    openSky(130, 5);
    resizeClient({130 * 16, 300});
    // These are 128 columns forward and 129 back, each one too far; 127 and -128 further down
    // still fit.
    for (const Cells& cells : {Cells{{1, 1}, {1, 129}}, Cells{{1, 130}, {1, 1}}}) {
        useTool("Link", cells);
        EXPECT_THAT(takeMessages(),
                    ElementsAre(testing::FieldsAre(MessageKind::error, HasSubstr("-128 to 127"))));
    }
    EXPECT_FALSE(currentLevel().modified);

    useTool("Link", {{1, 1}, {1, 128}});
    useTool("Link", {{1, 129}, {1, 1}});
    EXPECT_EQ((sprites()[{1, 1}]), 127);
    EXPECT_EQ((sprites()[{1, 129}]), 128);
}

} // namespace
} // namespace gravelop

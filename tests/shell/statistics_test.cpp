// The level statistics window.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Statistics = EditorTest;

TEST_F(Statistics, CountsCategoriesTotalsAndSpritesOfTheLevelAfresh) {
    // Tile 21 stands under both Gem and Coin in the script but counts only as a Gem: two gems at
    // 500 and one coin at 100 make 1100 points.
    const fs::path file = open(planeOf({{24, 22, 23, 0}, {21, 20, 24, 24}}),
                               planeOf({{3, 1, 3, 0}, {255, 4, 258, 0}}));
    // The second V closes the window, so the lists come from a later opening. Counts added to the
    // earlier ones would be doubled.
    type("VVTV");
    EXPECT_THAT(labelTexts(),
                ElementsAre("Filename\nGraphics\nWidth\nHeight",
                            ": " + file.string() + "\n: " + tileBitmap.string() + "\n: 4\n: 2"));
    EXPECT_THAT(listRows(0), ElementsAre("Gem|     2", "Key|     1", "Coin|     1", "Ice|     3"));
    EXPECT_THAT(listRows(1), ElementsAre("Keys|     1", "Points|  1100"));
    EXPECT_THAT(listRows(2), ElementsAre("Short|     1", "Q&A|     2"));
}

TEST_F(Statistics, TotalsDoNotOverflow) {
    // 180 x 182 cells are 32760 tiles, each worth 1000000000 points, far beyond 32 bits.
    writeFile(folder / "EPIS1DAT.TXT", "7\n\nPlayer 1\n\nSky 143 = 1000000000 Points\n\n* 1");
    openSky(180, 182);
    type("V");
    EXPECT_THAT(listRows(1), ElementsAre("Points|32760000000000"));
}

} // namespace
} // namespace gravelop

// What the layers show, pixel by pixel.
#include "support/editor_test.h"

namespace gravelop {
namespace {

// Opens small levels and checks the colours of single pixels, or the extent of one colour, in the
// view image and on the screen. Most expected numbers follow from cells of 16 pixels that count
// from 1, so row 2, column 3 starts at (32, 16). The test tiles are each of one colour, so a pixel
// tells which tile is shown.
constexpr Colour sky = tileColour(skyTile);

class LayerPixels : public EditorTest {
protected:
    // The level is sky all over, so any other colour comes from the sprite or from what is drawn
    // for it.
    void openWithSprite(Cell cell, Word word) {
        Plane words = makePlane(10, 10);
        words[cell] = word;
        open(makePlane(10, 10, skyTile), words);
    }

    /// The smallest rectangle that holds every pixel of this colour in the view image.
    static std::array<int, 4> extentOf(Colour colour) {
        const Size size = layers.viewImage.size();
        // Right and bottom lie one past the last pixel. A colour that does not occur gives the
        // size of the image followed by two zeros.
        std::array extent{size.width, size.height, 0, 0};
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                if (viewPixel({x, y}) == colour)
                    extent = {std::min(extent[0], x), std::min(extent[1], y),
                              std::max(extent[2], x + 1), std::max(extent[3], y + 1)};
        return extent;
    }
};

TEST_F(LayerPixels, ATileBeyondTheBitmapIsBlackAndKeepsItsNumber) {
    open(planeOf({{0, 12, 13}, {259, 260, 65535}}));
    // Picks 260, the first number without a tile in the bitmap, and the next click paints it. The
    // number must come through unchanged, though it looks black.
    clickCell({2, 2}, Qt::RightButton);
    clickCell({1, 1});
    EXPECT_EQ(tiles(), planeOf({{260, 12, 13}, {259, 260, 65535}}));
    EXPECT_TRUE(imageMatchesPlane(currentLevel()));
    EXPECT_EQ(pixelOf(status.statusStrip, {70, 20}), black);
}

TEST_F(LayerPixels, ASpriteStandsOnTheFloorOfTheLowestRowItReaches) {
    // The second sprite is 20 pixels high and so reaches into row 3, whose floor is at 48: its top
    // is 48 - 20 = 28. The first is 10 high and stands on the floor of row 2, at 32.
    const std::vector<std::pair<Word, std::array<int, 4>>> cases{
        {1, {32, 22, 48, 32}}, {2, {32, 28, 56, 48}}, {255, {32, 16, 48, 32}}};
    for (const auto& [word, extent] : cases) {
        openWithSprite({2, 3}, word);
        EXPECT_EQ(extentOf(spriteColour), extent) << word;
        EXPECT_EQ(viewPixel({extent[0], extent[1]}), sky) << "the background is left out";
    }
}

TEST_F(LayerPixels, ALinkIsABoxAndInShowLinksModeALineToItsTarget) {
    openWithSprite({5, 5}, 258);
    EXPECT_THAT(extentOf(yellow), ElementsAre(64, 64, 80, 80));
    EXPECT_EQ(viewPixel({72, 72}), sky);
    type("I");
    // 258 is 1 * 256 + 2: one row down and two columns right. From the centre (72, 72) the line
    // runs to (104, 88), and a mark there reaches 3 further, to 107 and 91.
    EXPECT_THAT(extentOf(red), ElementsAre(72, 72, 107, 91));
    EXPECT_EQ(viewPixel({88, 80}), red);

    openWithSprite({5, 5}, 65535);
    // Both bytes of 65535 count as -1, so the target is one cell up and to the left, with its
    // centre at (56, 56).
    EXPECT_THAT(extentOf(red), ElementsAre(53, 53, 73, 73));
    openWithSprite({5, 5}, 4); // the length of the sprite list is a link too
    EXPECT_THAT(extentOf(red), ElementsAre(72, 69, 139, 75));
}

TEST_F(LayerPixels, MapModeShowsNumbersInPlaceOfPictures) {
    openWithSprite({2, 2}, 255);
    type("M");
    Picture expected({160, 160});
    expected.copyBlt({}, currentLevel().image);
    expected.setPenColor(yellow);
    expected.drawRectangle({16, 16, 32, 32});
    expected.setTextColor(red);
    expected.wPuts({17, 19}, "255");
    // The compared area is wider than the cell, so anything drawn outside the box shows too.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x)
            ASSERT_EQ(screenPixel({x, y}), pixelOf(expected, {x, y})) << x << ", " << y;
}

TEST_F(LayerPixels, TheGridRunsBetweenCellsAndAlongTheFarEdges) {
    openSky(3, 2);
    type("G");
    // Between cells the line takes the last pixel of one and the first of the next, 15 and 16. At
    // the far edges, 47 and 31, only the inner half exists.
    for (const Point on : {Point{15, 5}, {16, 5}, {47, 5}, {5, 16}, {5, 31}})
        EXPECT_EQ(screenPixel(on), brightGreen) << on;
    for (const Point off : {Point{0, 5}, {5, 0}, {14, 5}, {17, 5}})
        EXPECT_EQ(screenPixel(off), sky) << off;
}

TEST_F(LayerPixels, TileSearchOutlinesTheCurrentTileButNotWithinTheLastRow) {
    open(planeOf({{1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 3, 1}}));
    type("H");
    clickCell({2, 2}, Qt::RightButton);
    // The lines are 5 pixels wide, from 2 before the cell's edge to 2 after it: 14 to 18 and 30 to
    // 34.
    EXPECT_THAT(extentOf(magenta), ElementsAre(14, 14, 35, 35));
    EXPECT_EQ(viewPixel({24, 24}), tileColour(2));

    brush.tileSlots[2] = 3;
    type("3");
    // The tile stands in the last row, at 48. Only the line along its top is drawn; the sides and
    // the bottom are missing.
    EXPECT_THAT(extentOf(magenta), ElementsAre(48, 46, 64, 51));
}

TEST_F(LayerPixels, ThePaletteShowsTheBitmapWithACrossAndNoOverlay) {
    openSky(5, 30);
    // The bitmap is 13 tiles wide, and 27 = 2 * 13 + 1, so the tile starts at (16, 32). The cross
    // runs along the edges of that row and column.
    brush.currentTile() = 27;
    type("GT");
    EXPECT_THAT(extentOf(red), ElementsAre(0, 0, 208, 1120));
    for (const Point on : {Point{16, 5}, {31, 300}, {5, 32}, {207, 47}})
        EXPECT_EQ(screenPixel(on), red) << on;
    EXPECT_EQ(screenPixel({17, 33}), tileColour(27));
    // A grid line would run here, had the grid that G turned on been drawn over the palette.
    EXPECT_EQ(screenPixel({48, 0}), tileColour(3));
    EXPECT_EQ(screenPixel({48, 320}), black) << "the level does not show below the bitmap";
    EXPECT_EQ(screenPixel({208, 5}), lightGrey);
}

} // namespace
} // namespace gravelop

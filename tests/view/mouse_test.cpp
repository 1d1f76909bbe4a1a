// Painting and picking with the mouse.
#include "support/editor_test.h"

#include "view/status_strip.h"

#include <QScopeGuard>

namespace gravelop {
namespace {

using Mouse = EditorTest;

// Drives the editor with mouse events and checks the planes, the brush, the menus and the screen.
// A left button paints, a right one picks, and Control turns either to the other plane; over the
// palette and the strip the buttons act differently. Several tests also check the modified flag,
// since picking, or painting what is already there, must not set it. While a stroke goes on,
// painted cells hide their sprites until the pointer moves freely over the level.
TEST_F(Mouse, AStrokeCoversSpritesUntilThePointerIsFreeOverTheLevel) {
    open(planeOf({{1, 1, 1, 1}}), planeOf({{0, 255, 0, 0}}));
    buttonDown(over({1, 1}), Qt::LeftButton);
    moveTo(over({1, 2}));
    EXPECT_EQ(screenPixel(over({1, 2})), tileColour(skyTile));
    moveTo(over({1, 5}));
    buttonUp(over({1, 5}), Qt::LeftButton);
    EXPECT_EQ(screenPixel(over({1, 2})), tileColour(skyTile));

    moveTo(over({1, 4}));
    EXPECT_EQ(screenPixel(over({1, 2})), spriteColour);
    EXPECT_EQ(tiles(), planeOf({{143, 143, 1, 1}}));
    EXPECT_TRUE(currentLevel().modified);
}

/// Drags from corner to corner of the view, and looks at the screen after each step.
void expectNoStalePixels() {
    constexpr int steps = 25;
    // Moves before pressing, so that the stroke starts in the corner wherever the pointer was.
    moveTo({});
    buttonDown({}, Qt::LeftButton);
    for (int step = 0; step <= steps; ++step) {
        // Multiplying before dividing keeps the steps even in whole numbers, and the last lands
        // exactly on the far corner.
        const Point at{(view.viewWidth - 1) * step / steps, (view.viewHeight - 1) * step / steps};
        QCursor::setPos(clientArea().mapToGlobal(QPoint(at.x, at.y))); // the coordinates follow it
        moveTo(at);
        // Taken before showStatus, so that whatever the step left undrawn or out of place differs
        // from the second image.
        const QImage shown = screenImage();
        showStatus();
        EXPECT_TRUE(shown == screenImage()) << "zoom " << view.zoom() << " at " << at;
    }
    buttonUp({}, Qt::LeftButton);
}

TEST(Stroke, LeavesTheWindowAsAFullRepaintWouldAtEachZoomAndScreenScale) {
    // The variable belongs to the whole process, and tests that run later must not inherit the
    // scale.
    const auto restoreScale = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
    for (const char* scale : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(std::string("screen scale ") + scale);
        // Qt reads this when the application starts, so it has to be set before the editor is
        // made.
        qputenv("QT_SCALE_FACTOR", scale);
        RunningEditor editor;
        // No two neighbouring pixels are alike, so one that is out of place shows.
        writeFile(editor.tileBitmap,
                  bitmapFile({208, 320}, 24, [](Point at) { return rgb(at.x, at.y, 0); }));
        editor.openSky(70, 50);
        resizeClient({431, 227 + 96}); // no zoom above 1 divides it
        ASSERT_EQ(mainWindow().devicePixelRatio(), std::stod(scale));
        type("--");
        for (std::size_t zoom = 1; zoom <= zoomSteps.size(); ++zoom) {
            // Each round paints another tile. With the tile of the round before, the stroke might
            // change nothing and the check of the modified flag would fail.
            brush.currentTile() = static_cast<Word>(zoom);
            currentLevel().modified = false;
            // Neither offset is a multiple of 16, so the view starts in the middle of a cell.
            currentLevel().scrollX = 37;
            currentLevel().scrollY = 11;
            type("X"); // on at every other zoom
            expectNoStalePixels();
            EXPECT_TRUE(currentLevel().modified);
            type("+");
        }
    }
}

TEST_F(Mouse, AStepOfAStrokePaintsOnceAndAMoveWithinTheCellNotAtAll) {
    open(planeOf({{1, 1}}));
    buttonDown(over({1, 1}), Qt::LeftButton);
    // Counting starts after the press, whose own paint is not meant. The next move enters a new
    // cell and paints; the one after it stays within that cell.
    int paints = 0;
    const auto watcher = watchPaints([&] { ++paints; });
    moveTo(over({1, 2}));
    moveTo(over({1, 2}) + Point{1, 1});
    EXPECT_EQ(paints, 1);
    buttonUp(over({1, 2}), Qt::LeftButton);
}

TEST_F(Mouse, PickingAndPaintingTheSameTileLeaveTheLevelUnmodified) {
    open(planeOf({{1, 2, 3}}), planeOf({{255, 258, 0}}));
    // Makes the second slot active, so the pick puts 3 there and leaves the other four at 143.
    type("2");
    clickCell({1, 3}, Qt::RightButton);
    clickCell({1, 3});
    EXPECT_THAT(brush.tileSlots, ElementsAre(143, 3, 143, 143, 143));

    // With Control the pick reads the sprite plane. It changes the chosen sprite but does not
    // switch to sprite mode.
    clickCell({1, 1}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_THAT(checkedIn("Sprites"), ElementsAre("(255) The Player"));
    clickCell({1, 2}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_THAT(checkedIn("Sprites"), ElementsAre("(258) Other Sprite "));
    EXPECT_FALSE(modes.spriteMode);
    EXPECT_FALSE(currentLevel().modified);
}

TEST_F(Mouse, ControlPaintsIntoTheOtherPlane) {
    open(planeOf({{1, 1, 1, 1}}));
    // Choosing a sprite also turns sprite mode on, so the plain click paints 255 and the one with
    // Control a tile.
    choose("Sprites", "(255) The Player");
    clickCell({1, 1});
    EXPECT_TRUE(currentLevel().modified);
    EXPECT_EQ(screenPixel(over({1, 1})), spriteColour);
    clickCell({1, 2}, Qt::LeftButton, Qt::ControlModifier);
    // The blank switches back to tile mode, and the two clicks that follow swap their roles.
    type(" ");
    clickCell({1, 3});
    clickCell({1, 4}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(tiles(), planeOf({{1, 143, 143, 1}}));
    EXPECT_EQ(sprites(), planeOf({{255, 0, 0, 255}}));
}

TEST_F(Mouse, OverTheStripOnlyTheLeftButtonChoosesASlotAndNoCellIsTaken) {
    openSky(60, 60);
    type("L");
    // The level is 960 pixels wide and high, so there are cells under the strip that a click could
    // wrongly paint.
    click({480, 480});
    EXPECT_EQ(brush.activeSlot, 4);
    click({0, 500}, Qt::RightButton);
    EXPECT_EQ(brush.activeSlot, 4);
    EXPECT_FALSE(currentLevel().modified);
}

TEST_F(Mouse, InThePaletteLeftPicksATileAndRightCopiesABlockToo) {
    openSky(5, 5);
    type("T");
    choose("Sprites", "(1) Short");
    clickCell({1, 5});
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Tile Palette Mode"));
    buttonDown(over({3, 2}), Qt::RightButton);
    // A move of one pixel within the cell, while the button is held, must not shrink the block to
    // that cell.
    moveTo(over({3, 2}) + Point{1, 0});
    buttonUp(over({3, 2}), Qt::RightButton);
    // The block spans the tile picked before, 4 in row 1, column 5, and the one clicked now, 27 in
    // row 3, column 2: columns 2 to 5 of three rows.
    EXPECT_EQ(brush.copyBlock, planeOf({{1, 2, 3, 4}, {14, 15, 16, 17}, {27, 28, 29, 30}}));
    EXPECT_EQ(brush.currentTile(), 27);
    EXPECT_FALSE(currentLevel().modified);
    // Now 27 is the current tile as well, so both corners meet and the block is a single cell.
    clickCell({3, 2}, Qt::RightButton);
    EXPECT_EQ(brush.copyBlock, planeOf({{27}}));

    // 65535 = 5041 * 13 + 2, so it is in the third column. A block out to column 13 would end at
    // 65545, beyond what a Word holds, and stops at 65535 instead.
    brush.currentTile() = 65535;
    clickCell({1, 13}, Qt::RightButton);
    EXPECT_EQ(brush.copyBlock.words.back(), 65535) << "the numbers do not wrap round to 0";
}

} // namespace
} // namespace gravelop

// Zooming, scrolling and panning.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Viewport = EditorTest;

// The tests zoom, scroll and pan with keys, wheel and mouse, then compare the scroll or probe
// single pixels. Scroll is kept in unzoomed level pixels, 16 to a cell, so a distance on the
// screen is divided by the zoom before it is added. It is held between 0 and the level's size less
// the visible part, and an axis that fits entirely stays at 0.
TEST_F(Viewport, AtEachZoomTheMousePaintsTheCellThatItShows) {
    openSky(5, 5);
    type("---");
    Word tile = 1;
    // The third minus finds the zoom already at its smallest, 8 pixels to a cell, and the repeated
    // 64 shows that plus stops at the largest.
    for (const int size : {8, 12, 16, 24, 32, 48, 64, 64}) {
        brush.currentTile() = ++tile;
        // This is the last pixel column of cell 4 and the first pixel row of cell 3, so an error
        // of one pixel in either direction paints a neighbour.
        click({4 * size - 1, 2 * size});
        EXPECT_EQ((tiles()[{3, 4}]), tile) << size;
        EXPECT_EQ(screenPixel({3 * size + 1, 3 * size - 1}), tileColour(tile)) << size;
        EXPECT_EQ(screenPixel({5 * size - 1, 5 * size - 1}), tileColour(skyTile)) << size;
        EXPECT_EQ(screenPixel({5 * size, 0}), lightGrey) << size;
        EXPECT_EQ(screenPixel({0, 5 * size}), lightGrey) << size;
        press(Qt::Key_Plus, Qt::KeypadModifier);
    }
}

TEST_F(Viewport, ArrowsScrollByAStepOrAViewAndStopAtTheEnds) {
    Plane plane = makePlane(80, 100, skyTile);
    plane[{3, 3}] = 1;
    open(plane);
    press(Qt::Key_Minus, Qt::KeypadModifier); // at 0.75 the view shows 1066 x 640 pixels
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        Point scroll;
    };
    // A step is 32 screen pixels, here 32 / 0.75 = 42, and Ctrl moves by a whole view. The ends
    // are 1280 - 1066 = 214 across and 1600 - 640 = 960 down.
    const std::vector<Step> steps{
        {Qt::Key_Right, {}, {42, 0}},
        {Qt::Key_Right, Qt::ControlModifier, {214, 0}},
        {Qt::Key_Down, Qt::ControlModifier, {214, 640}},
        {Qt::Key_Down, Qt::ControlModifier, {214, 960}},
        {Qt::Key_Up, {}, {214, 918}},
        {Qt::Key_Up, Qt::ControlModifier, {214, 278}},
        {Qt::Key_Left, {}, {172, 278}},
        {Qt::Key_Left, Qt::ControlModifier, {0, 278}},
        {Qt::Key_Right, {}, {42, 278}},
        {Qt::Key_Up, Qt::ControlModifier, {42, 0}},
        {Qt::Key_Down, {}, {42, 42}},
    };
    for (const auto& [key, modifiers, expected] : steps) {
        press(key, modifiers);
        EXPECT_EQ(scroll(), expected);
    }
    EXPECT_EQ(screenPixel({0, 0}), tileColour(1));

    type("-"); // all of its width fits now
    press(Qt::Key_Right);
    EXPECT_EQ(scroll(), (Point{0, 42}));
}

TEST_F(Viewport, ALargerWindowPullsTheScrollBackAndAVanishedOneLeavesIt) {
    openSky(60, 40);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ControlModifier);
    resizeClient({1, 0});
    // With no visible area left there is nothing to fit the scroll to, so it keeps its old ends,
    // 960 - 800 and 640 - 480.
    EXPECT_EQ(scroll(), (Point{160, 160}));
    resizeClient({900, 800});
    EXPECT_EQ(scroll(), (Point{60, 0}));
}

TEST_F(Viewport, ThePaletteAndTheLevelEachKeepTheirScroll) {
    openSky(60, 40);
    press(Qt::Key_Right);
    type("T");
    press(Qt::Key_Down);
    EXPECT_EQ(scroll(), (Point{0, 32}));
    type("T");
    EXPECT_EQ(scroll(), (Point{32, 0}));
}

TEST_F(Viewport, ShiftOrTheMiddleButtonPansAndTheEventThatEndsItDoesNothingElse) {
    openSky(60, 40);
    type("++");
    brush.currentTile() = 1;
    moveTo({200, 200}, Qt::ShiftModifier);
    // The first move with Shift only sets the starting point. This one drags 40 left and 100 down,
    // which at double size is 20 to the right and 50 up, and the latter stops at 0.
    moveTo({160, 300}, Qt::ShiftModifier);
    EXPECT_EQ(scroll(), (Point{20, 0}));
    EXPECT_EQ(clientArea().cursor().shape(), Qt::SizeAllCursor);
    // The press ends the pan and is used up by that, so tile 1 is not painted.
    buttonDown({160, 300}, Qt::LeftButton);
    buttonUp({160, 300}, Qt::LeftButton);
    EXPECT_FALSE(currentLevel().modified);
    EXPECT_EQ(clientArea().cursor().shape(), Qt::ArrowCursor);

    buttonDown({160, 300}, Qt::MiddleButton);
    moveTo({170, 200});
    buttonUp({170, 200}, Qt::MiddleButton);
    moveTo({10, 10});
    EXPECT_EQ(scroll(), (Point{15, 50}));
}

TEST_F(Viewport, TheWheelRunsAlongTheLongerSideAndThenTurnsTheCorner) {
    openSky(53, 40);
    // A notch of 120 is 32 pixels, and the width leaves 848 - 800 = 48 to scroll. The turn of 360
    // stops there without spilling over; only the next turn goes down. Turning back also runs
    // along the width first.
    const std::vector<std::pair<int, Point>> steps{{-120, {32, 0}},  {-360, {48, 0}},
                                                   {-120, {48, 32}}, {120, {16, 32}},
                                                   {120, {0, 32}},   {120, {0, 0}}};
    for (const auto& [angle, expected] : steps) {
        turnWheel({5, 5}, angle);
        EXPECT_EQ(scroll(), expected);
    }
    turnWheel({5, 5}, -120, Qt::ControlModifier);
    EXPECT_EQ(scroll(), (Point{0, 32}));
}

TEST_F(Viewport, TheFarEndOfTheLongestLevelCanBeSeenAndEdited) {
    openSky(6552, 5);
    // The end is 6552 * 16 - 800 = 104032, so Ctrl+Right moves only 32. The click then falls on
    // level pixel 104831, far beyond what 16 bits can hold.
    currentLevel().scrollX = 104000;
    press(Qt::Key_Right, Qt::ControlModifier);
    brush.currentTile() = 1;
    click({799, 79});
    EXPECT_EQ((tiles()[{5, 6552}]), 1);
    EXPECT_EQ(screenPixel({799, 79}), tileColour(1));
}

} // namespace
} // namespace gravelop

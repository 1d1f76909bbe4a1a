// Finding and loading an episode's files, and loading them again.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Episode = EditorTest;

// Builds the four paragraphs a script needs: border tile, sprites, one category and one tile
// group. Only the sprite lines matter to these tests.
std::string scriptWithSprites(const std::string& lines) {
    return "7\n\n" + lines + "\n\nIce 1\n\n* 1\n";
}

// Each folder's script names its first sprite differently, so the menu tells which file was read.
// The names also differ in case, and each must still be found.
TEST_F(Episode, TheScriptIsTakenFromTheGraphicsThenTheLevelsThenTheProgramsFolder) {
    programDir = folder / "program";
    writeFile(programDir / "epis1dat.txt", scriptWithSprites("Program 1"));
    writeFile(folder / "levels/Epis1Dat.txt", scriptWithSprites("Levels 1"));
    openSky(5, 5, "levels/a rather long name.ck1");
    EXPECT_EQ(itemsOf("Sprites").front(), "(1) Short");

    // Removes the script in use and reloads, so the next folder in order takes over. These scripts
    // have a single sprite line, and the last line of a script is numbered 255.
    for (const auto& [gone, first] : {std::pair{"EPIS1DAT.TXT", "(255) Levels"},
                                      std::pair{"levels/Epis1Dat.txt", "(255) Program"}}) {
        fs::remove(folder / gone);
        press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(itemsOf("Sprites").front(), first);
    }
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(Episode, ASpriteIsTheLeftHalfOfItsBitmapWithItsMarkers) {
    openSky(5, 5);
    const std::vector<Picture>& pictures = currentEpisode().spritePictures;
    EXPECT_EQ(pictures.at(1).size(), (Size{24, 20}));
    EXPECT_EQ(pixelOf(pictures[1], {0, 0}), magenta);
    // The bottom-right pixel shows that the picture is cut at the half and that the marker leaves
    // the rest alone.
    EXPECT_EQ(pixelOf(pictures[1], {23, 19}), spriteColour);

    // The third has a line across its middle; the fourth is the same bitmap without one.
    for (const int y : {6, 7, 8, 9}) {
        // The line is two pixels thick; rows 6 and 9 are checked as well to pin down both its
        // edges.
        EXPECT_EQ(pixelOf(pictures.at(2), {15, y}), y == 7 || y == 8 ? yellow : spriteColour);
        EXPECT_EQ(pixelOf(pictures.at(3), {15, y}), spriteColour);
    }
}

TEST_F(Episode, AfterAFailedFirstLoadNothingOpensAndTheBitmapIsAskedForAgain) {
    // A lone border tile makes one paragraph, so the script is refused after the bitmap has been
    // chosen.
    writeFile(folder / "EPIS1DAT.TXT", "7");
    const fs::path file = openSky(5, 5);
    EXPECT_EQ(takeMessages(),
              Messages{errorBox("Error in script file:\nExpected 4 paragraphs, but found 1.")});
    EXPECT_FALSE(levelIsOpen());

    // Grows the file to 1024 MB, well over the limit, so the size is what gets reported.
    fs::resize_file(folder / "EPIS1DAT.TXT", 1 << 30);
    openFiles({file});
    EXPECT_EQ(takeMessages(),
              Messages{errorBox(quote(folder / "EPIS1DAT.TXT") +
                                " could not be loaded:\nThe file is larger than 64 MB.")});

    writeFile(folder / "EPIS1DAT.TXT", testScript);
    openFiles({file});
    EXPECT_TRUE(levelIsOpen());
    // One question for each of the three attempts: a bitmap chosen for a failed load is not
    // remembered.
    EXPECT_EQ(std::ranges::count(prompts.fileDialogs, "Keen 1 tile bitmaps (1til00??.bmp)"), 3);
}

TEST_F(Episode, ABadTileBitmapOrScriptLeavesTheOldDataAndPictures) {
    openSky(5, 5);
    const Texts before = itemsOf("Sprites");
    const fs::path other = folder / "other/1til0001.bmp";
    // After each failure the menu, sprite names and palette picture must be the old ones. Only the
    // palette's file name has moved on to the new bitmap, so the next reload looks there.
    const auto expectOldEpisode = [&] {
        EXPECT_EQ(itemsOf("Sprites"), before);
        EXPECT_EQ(currentEpisode().spriteNames.size(), 4);
        EXPECT_EQ(pixelOf(paletteOf(1).image, {}), tileColour(0));
        EXPECT_EQ(paletteOf(1).fileName, other);
    };

    writeFile(other, "not a bitmap");
    // This script is valid, so an unchanged menu proves that the bad bitmap alone stops the whole
    // load.
    writeFile(folder / "other/epis1dat.txt", scriptWithSprites("New 1"));
    prompts.files = {{other}};
    press(Qt::Key_Return);
    EXPECT_EQ(takeMessages(), Messages{errorBox(quote(other) + " could not be loaded:\n" +
                                                "It is not a Windows bitmap.")});
    expectOldEpisode();

    // Now the other way round: the bitmap is good and the script is broken, as "New" lacks its
    // picture number. The new colours must not reach the palette either.
    writeTileBitmap(other, 99);
    writeFile(folder / "other/epis1dat.txt", scriptWithSprites("New"));
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(takeMessages().size(), 1);
    expectOldEpisode();
    EXPECT_TRUE(stripShows("[1] : 143")) << "no busy text is left standing";
}

TEST_F(Episode, MissingSpritesGetAPlaceholderAndOneMessageForTheCommand) {
    // One bitmap is missing and one damaged. The message gives the reason for the first and counts
    // both.
    fs::remove(folder / "1spr0001.bmp");
    writeFile(folder / "1Spr0003.bmp", "damaged");
    const Message report = errorBox(quote(folder / "1spr0001.bmp") +
                                    " could not be loaded:\nNo such file or directory.\n\n"
                                    "In all, 2 sprite bitmaps are shown as a crossed box.");
    open(makePlane(1, 1, skyTile), makePlane(1, 1, 1));
    EXPECT_EQ(takeMessages(), Messages{report});
    // The level's only sprite word is 1, whose bitmap is gone, so red here comes from the crossed
    // box.
    EXPECT_EQ(viewPixel({0, 5}), red);

    prompts.files = {{tileBitmap}};
    choose("File", "Reload All Images");
    EXPECT_EQ(takeMessages(), Messages{report});
}

TEST_F(Episode, ReloadingTheSpritesRebuildsTheirMenuAndLayerButNoLevelImage) {
    open(makePlane(1, 1, skyTile), makePlane(1, 1, 2));
    choose("Sprites", "(2) Tall");
    // Leaves only sprites 1 and 255. The 2 that is both chosen and stored in the level loses its
    // name, so the menu has to list it as another sprite.
    writeFile(folder / "EPIS1DAT.TXT", scriptWithSprites("One 1\nLast 1"));
    writeTileBitmap(tileBitmap, 99);

    const Texts busy{"One Moment Please  ----  Reloading Sprites & epis1dat.txt"};
    EXPECT_EQ(shownDuring(busy, [] { choose("File", "Reload Sprites & episXdat.txt"); }), busy);
    EXPECT_THAT(itemsOf("Sprites"), ElementsAre("(1) One", "(255) Last", "-", "(2) Other Sprite "));
    EXPECT_THAT(checkedIn("Sprites"), ElementsAre("(2) Other Sprite "));
    EXPECT_EQ(screenPixel({0, 0}), yellow) << "2 is a link now";
    // The level image keeps the old tile colours although the palette, checked next, already has
    // those of the new bitmap.
    EXPECT_EQ(screenPixel({5, 5}), tileColour(skyTile));
    EXPECT_EQ(pixelOf(paletteOf(1).image, {}), tileColour(0, 99));
}

TEST_F(Episode, ReloadingAllRedrawsEveryLevelOfTheEpisodeAndNoOther) {
    const fs::path first = openSky(5, 5, "level01.ck1");
    const fs::path other = writeLevel(folder / "level02.ck2", makePlane(1, 1, 3), makePlane(1, 1));
    // The second answer is for the bitmap of episode 2, which the .ck2 level needs on first
    // opening.
    prompts.files = {{other}, {writeEpisode(folder.path(), 2)}};
    type("O");
    const fs::path third = openSky(5, 5, "level03.ck1");

    prompts.files = {{writeTileBitmap(folder / "1til0001.bmp", 99)}};
    Texts busy;
    for (const fs::path& level : {first, other, third})
        busy.push_back("One Moment Please  ----  Updating Levels with New Tiles  ----  " +
                       level.string());
    // All three texts are watched for, but only the two .ck1 levels may show theirs, in the order
    // they were opened.
    EXPECT_THAT(shownDuring(busy, [] { press(Qt::Key_Return); }), ElementsAre(busy[0], busy[2]));
    EXPECT_EQ(screenPixel({5, 5}), tileColour(skyTile, 99));
    // The first level is not the one on screen, so its image must be redrawn without being shown.
    EXPECT_EQ(pixelOf(documents.levels.front().image, {}), tileColour(skyTile, 99));
}

TEST_F(Episode, TheSampleLoadsWithoutAMessageAndItsGroundIsJoinedUp) {
    const fs::path sample = fs::path(GRAVELOP_SOURCE_DIR) / "examples/episode1";
    prompts.files = {{sample / "level01.ck1", sample / "level80.ck1"}, {sample / "1til0000.bmp"}};
    type("O--");
    EXPECT_THAT(takeMessages(), IsEmpty());
    ASSERT_EQ(documents.levels.size(), 2);

    for (int level = 0; level < 2; ++level) {
        const Plane before = tiles();
        type("Z");
        click({0, 0});
        // Takes the bottom-right cell, with 8 window pixels to a tile, so that the tool covers the
        // entire level.
        click({before.width * 8 - 1, before.height * 8 - 1});
        EXPECT_TRUE(currentLevel().modified);
        // The tool has run, as the modified flag shows, yet no tile changed: each already was the
        // variant that its neighbours ask for.
        EXPECT_EQ(tiles(), before);
        press(Qt::Key_PageDown);
    }
}

} // namespace
} // namespace gravelop

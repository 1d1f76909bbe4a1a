// New, Open, Save, Close and switching, with everything that can go wrong in them.
#include "support/editor_test.h"

#include "level/level_file.h"

namespace gravelop {
namespace {

// The helpers answer dialogs in advance through prompts, because a dialog opened by a key is over
// before the key press returns.
class Levels : public EditorTest {
protected:
    void makeNewLevel(const std::string& width, const std::string& height) {
        prompts.files = {{tileBitmap}};
        // A refused size leaves the dialog open, and then N would be typed into it instead of
        // opening it.
        if (frontTitle() != "New Level")
            type("N");
        fillIn({width, height});
        press(Qt::Key_Return);
        // A refused size never asks for the bitmap. Without this, the unused answer would be
        // waiting for some later dialog.
        prompts.files.clear();
    }

    // Leaves c.ck1 current, as the last one opened.
    void openThree() {
        for (const char* name : {"a.ck1", "b.ck1", "c.ck1"})
            openSky(5, 5, name);
    }

    static Message question(const fs::path& file) {
        return {MessageKind::question, quote(file) + " has been modified. Save it now?"};
    }

    static Message confirmation(const fs::path& file) {
        return {MessageKind::information, "The level has been saved to " + quote(file) + "."};
    }
};

TEST_F(Levels, ANewLevelIsSkyInAFrameTwoCellsDeep) {
    makeNewLevel("6", "5");
    // A frame of two cells on each side leaves 6 - 4 = 2 by 5 - 4 = 1 cells of sky.
    EXPECT_EQ(tiles(), planeOf({{7, 7, 7, 7, 7, 7},
                                {7, 7, 7, 7, 7, 7},
                                {7, 7, 143, 143, 7, 7},
                                {7, 7, 7, 7, 7, 7},
                                {7, 7, 7, 7, 7, 7}}));
    EXPECT_EQ(sprites(), makePlane(6, 5));
    EXPECT_TRUE(imageMatchesPlane(currentLevel()));
    EXPECT_FALSE(currentLevel().modified);
    EXPECT_THAT(checkedIn("Levels"), ElementsAre("Untitled Keen 1 level"));
    EXPECT_EQ(prompts.fileDialogs.size(), 1) << "Enter must not go on to reload";

    type("N");
    // The dialog comes back with the size that was last used.
    EXPECT_THAT(fieldTexts(), ElementsAre("6", "5"));
}

TEST_F(Levels, ABadSizeKeepsTheDialogOpenAndOnlyTooLargeIsExplained) {
    // The frame needs 4 cells each way, so 5 is the smallest size and 4 is refused; the others are
    // empty, not whole or not a number. All are refused without a word.
    for (const auto& [width, height] : {std::pair{"4", "9"}, {"9", ""}, {"5.5", "9"}, {"9", "x"}})
        makeNewLevel(width, height);
    EXPECT_THAT(takeMessages(), IsEmpty());

    // "9e9" does read as a whole number, so it counts as too large rather than as bad input. 181
    // by 181 is 32761 cells, just one too many.
    for (const auto& [width, height] : {std::pair{"999", "999"}, {"9e9", "9e9"}, {"181", "181"}}) {
        makeNewLevel(width, height);
        EXPECT_EQ(takeMessages(), Messages{errorBox("The level would be too large:\n"
                                                    "A level can hold at most 32760 cells.")});
    }
    EXPECT_EQ(frontTitle(), "New Level");
    EXPECT_FALSE(levelIsOpen());

    makeNewLevel("1809", "182"); // the field takes no fourth character
    // "1809" is cut to 180, and 180 by 182 is exactly the limit.
    EXPECT_EQ(tiles().words.size(), 32760);
}

TEST_F(Levels, ANewLevelIsOfTheChosenEpisodeAndNeedsItsBitmap) {
    // The 3 picks the episode in the dialog. No file is scripted, so the bitmap dialog is
    // cancelled and no level is made.
    type("N3");
    press(Qt::Key_Return);
    EXPECT_THAT(prompts.fileDialogs, ElementsAre("Keen 3 tile bitmaps (3til00??.bmp)"));
    EXPECT_FALSE(levelIsOpen());

    prompts.files = {{writeEpisode(folder.path(), 3)}};
    // No 3 is typed this time: the dialog still has the episode chosen before.
    type("N");
    const Texts busy{"One Moment Please  ----  Creating Level  ----  Untitled Keen 3 level"};
    EXPECT_EQ(shownDuring(busy, [] { press(Qt::Key_Return); }), busy);
    // The size fields were left alone, so this is the default of 20 by 20.
    EXPECT_EQ(tiles().cells().last, (Cell{20, 20}));
}

TEST_F(Levels, FilesOpenInTheOrderOfTheirPathsUntilABitmapIsRefused) {
    std::vector<fs::path> files;
    for (const char* name : {"level02.ck1", "level04.ck1", "level03.ck2", "LEVEL09.CK1"})
        files.push_back(writeLevel(folder / name, makePlane(5, 5), makePlane(5, 5)));
    // Capitals sort first, so the order is LEVEL09.CK1, level02.ck1, level03.ck2, level04.ck1. The
    // first asks for the Keen 1 bitmap and the second shares it. The third asks for a Keen 2
    // bitmap, finds no answer, and ends the opening before level04.ck1.
    prompts.files = {files, {tileBitmap}};

    const Texts busy{"One Moment Please  ----  Loading Level  ----  " + files[3].string()};
    EXPECT_EQ(shownDuring(busy, [] { type("O"); }), busy);
    EXPECT_THAT(itemsOf("Levels"), ElementsAre(files[3].string(), files[0].string()));
    EXPECT_THAT(checkedIn("Levels"), ElementsAre(files[0].string()));
    EXPECT_THAT(prompts.fileDialogs, ElementsAre("Keen 1,2,3 level files (level??.ck?)",
                                                 "Keen 1 tile bitmaps (1til00??.bmp)",
                                                 "Keen 2 tile bitmaps (2til00??.bmp)"));
}

TEST_F(Levels, ARefusedFileIsReportedAndTheRestStillOpen) {
    const fs::path good = writeLevel(folder / "c.ck1", makePlane(5, 5), makePlane(5, 5));
    writeFile(folder / "d.ck1", "short");
    // The good file stands between the bad ones, so both a refusal before it and one after it must
    // leave it open.
    openFiles({folder / "a.ck4", folder / "b.ck1", good, folder / "d.ck1"});

    const auto refusal = [&](const char* name, const std::string& reason) {
        return errorBox(quote(folder / name) + " could not be opened:\n" + reason);
    };
    EXPECT_THAT(takeMessages(),
                ElementsAre(refusal("a.ck4", "Its name must end in the episode: 1, 2 or 3."),
                            refusal("b.ck1", "No such file or directory."),
                            refusal("d.ck1", "The file is too short to be a level.")));
    EXPECT_THAT(itemsOf("Levels"), ElementsAre(good.string()));
    EXPECT_TRUE(stripShows("[1] : 143")) << "no busy text is left standing";
}

TEST_F(Levels, SaveWritesAndConfirmsOnlyAModifiedLevel) {
    const fs::path file = openSky(2, 1);
    // With the file gone, any write would show by bringing it back.
    fs::remove(file);
    type("W");
    EXPECT_FALSE(fs::exists(file));

    modifyLevel();
    // The second W finds a level that is no longer modified, so there is one confirmation and not
    // two.
    type("WW");
    // Two cells are padded to a plane of 16 bytes, and 2 * 16 + 32 = 64. The first run is the 8
    // reserved words, then come tiles 144 and 143. The last run joins 6 words of tile padding to
    // the 8 of the empty sprite plane: 14 zeros.
    EXPECT_EQ(contentOf(file),
              bytesOf({64, 0, 2, 1, 2, 0, 0, 0, 0, 16, 0xFEFE, 8, 0, 144, 143, 0xFEFE, 14, 0}));
    EXPECT_EQ(takeMessages(), Messages{confirmation(file)});
    EXPECT_FALSE(currentLevel().modified);
}

TEST_F(Levels, SaveAsWritesEvenAnUnmodifiedLevelAndRenamesIt) {
    makeNewLevel("5", "5");
    // An untitled level has no file, so W asks for a name just as A does. The & in the second name
    // would be taken for a shortcut mark by a Qt menu unless it is escaped.
    for (const auto& [key, name] : {std::pair{"W", "first"}, {"A", "R&D.ck2"}}) {
        prompts.files = {{folder / name}};
        type(key);
        EXPECT_EQ(readLevelFile(folder / name)->tilePlane, tiles());
        EXPECT_EQ(takeMessages(), Messages{confirmation(folder / name)});
        EXPECT_THAT(checkedIn("Levels"), ElementsAre((folder / name).string()));
    }
    // The .ck2 ending names only the file; the open level stays in the episode it was made for.
    EXPECT_EQ(currentLevel().episode, 1);
}

TEST_F(Levels, AFailedSaveKeepsTheWorkTheNameAndTheOldFile) {
    const fs::path file = openSky(5, 5);
    const std::string before = contentOf(file);
    fs::permissions(file, fs::perms::owner_read);
    modifyLevel();

    prompts.files = {{folder / "gone/level02.ck1"}};
    // W fails on the read-only file without asking for another name, so the one scripted path is
    // left for A, whose folder does not exist.
    type("WA");
    EXPECT_THAT(takeMessages(),
                ElementsAre(errorBox(quote(file) + " could not be saved:\nThe file is read-only."),
                            testing::FieldsAre(MessageKind::error, HasSubstr("gone/level02.ck1"))));
    EXPECT_TRUE(currentLevel().modified);
    EXPECT_EQ(currentLevel().fileName, file);
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(Levels, ClosingMakesTheNextLevelCurrentOrElseTheOneBefore) {
    openThree();
    openSky(5, 5, "d.ck1");
    // The order is a, b, c, d. Closing b makes c current, and Page Down goes on to d. As d is
    // last, closing it falls back to c, and closing c falls back to a.
    choose("Levels", (folder / "b.ck1").string());
    const Texts busy{"One Moment Please  ----  Closing Level  ----  " +
                     (folder / "b.ck1").string()};
    EXPECT_EQ(shownDuring(busy, [] { type("Q"); }), busy);
    EXPECT_EQ(currentName(), "c.ck1");
    press(Qt::Key_PageDown);
    type("Q");
    EXPECT_EQ(currentName(), "c.ck1");
    type("Q");
    EXPECT_THAT(checkedIn("Levels"), ElementsAre((folder / "a.ck1").string()));

    choose("File", "Close");
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_THAT(itemsOf("Levels"), IsEmpty());
    EXPECT_THAT(itemsOf("Sprites"), IsEmpty());
    // Save, Save As and Close need a level, so they are missing from the enabled items.
    EXPECT_THAT(itemsOf("File", &QAction::isEnabled),
                ElementsAre("New", "Open...", "-", "-", "Exit"));
    EXPECT_EQ(screenPixel({5, 5}), lightGrey);
}

TEST_F(Levels, YesClosesOnlyOnceTheLevelIsReallySaved) {
    makeNewLevel("5", "5");
    modifyLevel();
    // The first Q is cancelled. The second is answered yes, but the file dialog is cancelled. Exit
    // is answered yes, but the folder does not exist. Each time the level must stay open; the last
    // yes and a.ck1 are for the Q further down.
    prompts.answers = {Answer::cancel, Answer::yes, Answer::yes, Answer::yes};
    prompts.files = {{}, {folder / "gone/a.ck1"}, {folder / "a.ck1"}};
    type("QQ");
    choose("File", "Exit");
    EXPECT_TRUE(mainWindow().isVisible());
    ASSERT_TRUE(levelIsOpen());

    // Copied now, because the document is gone once it is closed.
    const Plane work = tiles();
    type("Q");
    EXPECT_FALSE(levelIsOpen());
    EXPECT_EQ(readLevelFile(folder / "a.ck1")->tilePlane, work);
}

TEST_F(Levels, ExitAsksAboutEachModifiedLevelAndCancelStopsIt) {
    openThree();
    // Page Up wraps from the first level to the last, so the loop modifies c, b and a and ends on
    // c. One more Page Up makes b current.
    for (int level = 0; level < 3; ++level) {
        modifyLevel();
        press(Qt::Key_PageUp);
    }
    press(Qt::Key_PageUp);
    // Exit begins with the current level: b is closed unsaved, which makes c current, and the
    // cancel there keeps c and a.
    prompts.answers = {Answer::no, Answer::cancel};
    mainWindow().close();
    EXPECT_THAT(takeMessages(),
                ElementsAre(question(folder / "b.ck1"), question(folder / "c.ck1")));
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(documents.levels.size(), 2);
    EXPECT_THAT(checkedIn("Levels"), ElementsAre((folder / "c.ck1").string()));
    EXPECT_EQ(screenPixel({5, 5}), tileColour(144));

    // c is asked about first and saved, then a is dropped. So only c.ck1 has the changed tile 144
    // on disk.
    prompts.answers = {Answer::yes, Answer::no};
    choose("File", "Exit");
    EXPECT_FALSE(mainWindow().isVisible());
    for (const auto& [name, tile] : {std::pair{"a.ck1", 143}, {"b.ck1", 143}, {"c.ck1", 144}})
        EXPECT_EQ(readLevelFile(folder / name)->tilePlane[firstCell], tile) << name;
}

TEST_F(Levels, TheMenuAndThePageKeysSwitchLevelsButNeverToTheCurrentOne) {
    const fs::path first = open(makePlane(5, 5, 1), "first.ck1");
    const Texts busy{"One Moment Please  ----  Switching Levels  ----  " + first.string()};
    const auto chooseFirst = [&] { choose("Levels", first.string()); };
    // With a single level, Page Down leads back to the current one, which must not count as a
    // switch.
    EXPECT_THAT(shownDuring(busy, [] { press(Qt::Key_PageDown); }), IsEmpty());
    EXPECT_THAT(shownDuring(busy, chooseFirst), IsEmpty());

    openThree();
    EXPECT_EQ(shownDuring(busy, chooseFirst), busy);
    EXPECT_EQ(screenPixel({5, 5}), tileColour(1));
    Texts visited;
    // From first.ck1, Page Up wraps round to c.ck1, and the last Page Down wraps from c.ck1 back
    // to first.ck1.
    for (const int key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown}) {
        press(key);
        visited.push_back(currentName());
    }
    EXPECT_THAT(visited, ElementsAre("c.ck1", "b.ck1", "c.ck1", "first.ck1"));
}

TEST_F(Levels, ALevelUncoveredByACloseIsScrolledToFitTheZoomOfNow) {
    openSky(60, 40);
    press(Qt::Key_Right);
    openSky(5, 5, "other.ck1");
    // The zoom is lowered while the small level covers the scrolled one. When Q uncovers that one,
    // it fits the view whole, and its old scroll would be out of range.
    type("--Q");
    EXPECT_EQ(scroll(), (Point{0, 0}));
}

TEST_F(Levels, Level80TurnsMapModeOnAndAnyOtherTurnsItOff) {
    openSky(5, 5, "level08.ck1");
    type("I");
    openSky(5, 5, "LEVEL80.CK1");
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Map Mode"));
    // LEVEL80.CK1 is last in the list, so Page Down wraps to level08.ck1: switching sets the mode,
    // not only opening.
    press(Qt::Key_PageDown);
    EXPECT_THAT(checkedIn("Settings"), IsEmpty());
    for (const char* name : {"level10.ck1", "level81.ck1"}) {
        openSky(5, 5, name);
        EXPECT_FALSE(modes.mapMode) << name;
    }
}

} // namespace
} // namespace gravelop

// Start-up, the menus, the toggles, and the keys that open and close windows.
#include "support/editor_test.h"

namespace gravelop {
namespace {

using Shell = EditorTest;

// The second look at the File menu compares the enabled entries with the visible ones, which
// itemsOf lists by default, so every visible command has to be enabled once a level is open.
// Separators count as entries in both lists.
TEST_F(Shell, StartsWithSevenMenusAWelcomeAndNoLevelCommands) {
    EXPECT_THAT(menuTitles(),
                ElementsAre("File", "Levels", "Sprites", "Settings", "View", "Tools", "Help"));
    EXPECT_THAT(itemsOf("File", &QAction::isEnabled),
                ElementsAre("New", "Open...", "-", "-", "Exit"));
    EXPECT_TRUE(
        stripShows("Welcome to Gravelop  ----  The Vostrel's Editor  ----  Press F1 for Help"));
    EXPECT_FALSE(mainWindow().windowIcon().isNull());

    openSky(5, 5);
    EXPECT_EQ(itemsOf("File", &QAction::isEnabled), itemsOf("File"));
}

TEST_F(Shell, WithNoLevelOnlyAutomagicToggles) {
    // No character occurs twice, so a key that did toggle something would leave it on for the
    // check below rather than turn it off again.
    type(" TGMHIDYEUXCPRFKLZWAQSV12+-");
    for (const int key : {Qt::Key_Return, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Escape}) {
        press(key);
        press(key, Qt::ControlModifier);
    }
    choose("View", "Zoom In");
    // choose triggers the action directly. Qt ignores a trigger on a disabled action, so neither
    // of these calls may zoom or open a window.
    choose("View", "Level Stats");
    EXPECT_THAT(checkedIn("Settings"), ElementsAre("Automagic Mode"));
    EXPECT_EQ(&front(), &mainWindow());
    EXPECT_THAT(prompts.fileDialogs, IsEmpty());
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_FALSE(tool.armed());
}

TEST_F(Shell, TheKeyInEachSettingsCaptionTurnsOnWhatItsItemTurnsOff) {
    openSky(5, 5);
    const Texts labels = itemsOf("Settings");
    // An ASSERT, because the loop pairs labels with actions by index. itemsOf skips hidden
    // actions, so the two lists line up only while all the items are visible.
    ASSERT_EQ(labels.size(), 11);
    for (int i = 0; i < std::ssize(labels); ++i) {
        // Takes what follows the first bracket and drops the closing one: a caption that ends in
        // "[G]" gives "G".
        const QString hint = actionsOf("Settings")[i]->text().section('[', 1).chopped(1);
        // Checked in each round, since the round before may have left the tool disarmed. Arming it
        // must not check a Settings item, or the exact match below fails.
        if (!tool.armed())
            type("P");
        press(QKeySequence(hint)[0].key());
        EXPECT_THAT(checkedIn("Settings"), ElementsAre(labels[i]));
        choose("Settings", labels[i]);
        EXPECT_THAT(checkedIn("Settings"), IsEmpty());
    }
}

TEST_F(Shell, ModesExcludeAndGuardEachOther) {
    const std::vector<std::pair<std::string, Texts>> steps{
        {"IM", {"Map Mode"}},
        {"I", {"Show Links Mode"}},
        {"IYECYE", {}},
        {" PYT", {"Tile Palette Mode", "Paste Overlay Mode"}},
        {" GMHIDYX", {"Tile Palette Mode", "Paste Overlay Mode", "Coordinates Mode"}},
        {"XTC", {"Paste Overlay Mode"}},
        {"C", {}},
    };
    openSky(5, 5);
    for (const auto& [keys, checked] : steps) {
        type(keys);
        EXPECT_EQ(checkedIn("Settings"), checked) << keys;
    }
}

TEST_F(Shell, ShiftControlAndTheNumericPadDoNotActAsPlainKeys) {
    openSky(5, 5);
    for (const int key : {Qt::Key_N, Qt::Key_G, Qt::Key_Q, Qt::Key_3}) {
        press(key, Qt::ShiftModifier);
        press(key, Qt::ControlModifier);
    }
    press('3', Qt::KeypadModifier);
    // A plain N opens the New Level window, so the main window in front shows that neither
    // modified N got through.
    EXPECT_EQ(&front(), &mainWindow());
    EXPECT_TRUE(levelIsOpen());
    EXPECT_FALSE(modes.gridMode);
    EXPECT_EQ(brush.activeSlot, 1);
}

TEST_F(Shell, ASecondaryWindowTakesAllInputUntilEscapeOrItsOwnKeyClosesIt) {
    struct Case {
        void (*open)();
        std::string title;
        int ownKey;
    };
    // The titles are compared whole. The lambdas capture nothing, which lets them convert to the
    // plain function pointer in Case.
    const std::vector<Case> cases{
        {[] { type("N"); }, "New Level", 'N'},
        {[] { choose("Sprites", "(0) Other Sprite "); }, "Sprite #", 'S'},
        {[] { type("V"); }, "Gravelop  |  Level Statistics", 'V'},
    };
    open(makePlane(5, 5));
    for (const auto& [openIt, title, ownKey] : cases) {
        // Each window is opened twice, to be closed once by Escape and once by its own key. The
        // braces turn the enumerator into an int, so that both list elements have one type.
        for (const int key : {int{Qt::Key_Escape}, ownKey}) {
            openIt();
            // The keys go to the window in front, but the click goes to the main window, which Qt
            // blocks while a modal window is up. The checks after the loop show that nothing
            // reached the level or the modes.
            type("GQ");
            clickCell({1, 1});
            EXPECT_EQ(frontTitle(), title);
            press(key);
            EXPECT_EQ(&front(), &mainWindow()) << title;
        }
    }
    EXPECT_EQ(documents.levels.size(), 1);
    EXPECT_FALSE(currentLevel().modified);
    EXPECT_THAT(checkedIn("Settings"), IsEmpty());
}

TEST_F(Shell, AboutCreditsQtAndClosesOnAnyKey) {
    choose("Help", "About Gravelop");
    EXPECT_THAT(labelTexts(), testing::Contains(testing::EndsWith("\nuses Qt " QT_VERSION_STR)));
    // The key that closes the box must not also reach the main window, where it could switch
    // Automagic Mode.
    type("U");
    EXPECT_EQ(&front(), &mainWindow());
    EXPECT_FALSE(modes.automagicMode);
}

} // namespace
} // namespace gravelop

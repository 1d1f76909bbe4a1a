// A user who does anything at all, and a check after each event that the editor is still sound.
//
//     random_user EVENTS SEED
#include "core/modes.h"
#include "core/state.h"
#include "support/desktop.h"
#include "support/running_editor.h"
#include "support/scripted_prompts.h"

#include <QApplication>

#include <iostream>
#include <map>
#include <random>

namespace gravelop {
namespace {

using namespace desktop;

// Throws instead of asserting, so the check also runs where assertions are compiled out and main
// can name the event that broke the promise.
void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

// The caller alternates act() and check(). Every random choice goes through below() and its one
// seeded generator, so a failing run can be repeated with the same EVENTS and SEED.
class RandomUser {
public:
    // The files are all written up front, into the folder of the running editor. Both lists mix
    // usable files with paths that cannot be opened, so that failures are met as often as
    // successes.
    explicit RandomUser(unsigned seed) : random_(seed) {
        for (int episode = 1; episode <= episodeCount; ++episode)
            bitmaps_.push_back(writeEpisode(editor_.folder.path(), episode));
        bitmaps_.push_back(editor_.folder / "missing.bmp");
        bitmaps_.push_back(writeTileBitmap(editor_.folder / "no sprites/1til0000.bmp"));

        const std::vector<Size> sizes{{1, 1}, {2, 7}, {5, 5}, {6, 6}, {13, 9}, {300, 2}, {3, 140}};
        // Only the width goes into a file's name, so widths must differ or one level would
        // overwrite another. The size {300, 2} becomes 300x01.ck1, 300x80.ck2 and 300x02.ck3; the
        // 80 is there because level 80 turns map mode on.
        for (const Size size : sizes)
            for (const char* ending : {"01.ck1", "80.ck2", "02.ck3"})
                levels_.push_back(writeRandomLevel(size, ending));
        // 6552 by 5 is 32760 cells, exactly the most a level can hold. It is kept out of levels_
        // because checking it is slow; scriptFiles() offers it once in a hundred times.
        longest_ = writeRandomLevel({6552, 5}, "01.ck1");
        levels_.push_back(editor_.folder / "missing.ck1");
        // A bitmap offered as a level file, to be refused for its name.
        levels_.push_back(bitmaps_.front());
    }

    // Does one event. Answers are scripted first, since a question may come up in any branch and
    // would otherwise find none waiting. With no tool armed, the main window gets about 40% mouse,
    // 35% keyboard, 23% menu and 2% resizing; an armed tool raises the mouse to about 85%.
    void act() {
        scriptPrompts();
        const int roll = below(100);
        // With a dialog or menu in front, the mouse is used for one roll in five, and not at all
        // while a popup is open.
        if (&front() != &mainWindow())
            roll < 20 && !QApplication::activePopupWidget() ? useMouse() : useKeyboard();
        else if (tooMuchIsOpen())
            choose("File", "Close");
        // Left to pure chance, hardly a tool would get its cells before the next key cancels it.
        else if (roll < 40 || (tool.armed() && !oneIn(4)))
            useMouse();
        else if (roll < 75)
            useKeyboard();
        else if (roll < 98)
            useMenu(oneIn(2) ? "Tools" : anyOf(menus_));
        else
            resizeClient(oneIn(8) ? Size{below(3), below(120)} : Size{below(500), 96 + below(300)});

        if (!mainWindow().isVisible()) { // it was closed, with all its levels
            mainWindow().show();
            settle();
        }
    }

    // The order matters: checkMarks() uses the current level's position as an index into the
    // Levels menu, which is sound only once checkDocuments() has found that level in the list and
    // the menu in step with it.
    void check() {
        checkDocuments();
        checkMarks();
        checkNoWorkIsUnmarked();
    }

private:
    // Gives 0 to limit - 1. The limit must be positive: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number.
    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }

    // Returns a copy, and needs a list that is not empty, because it calls below() with the list's
    // size.
    template <typename List>
    typename List::value_type anyOf(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

    // Three of the seven tile choices are 143, so sky is the commonest tile, with 65535 as the
    // largest word a file can hold. About one cell in 40 gets a sprite.
    fs::path writeRandomLevel(Size size, const std::string& ending) {
        Plane tiles = makePlane(size.width, size.height);
        Plane sprites = tiles;
        for (const Cell cell : tiles.cells()) {
            tiles[cell] = anyOf(std::array<Word, 7>{143, 143, 143, 100, 120, 7, 65535});
            sprites[cell] = oneIn(40) ? anyOf(std::array<Word, 5>{1, 2, 255, 258, 0x8080}) : 0;
        }
        return writeLevel(editor_.folder / (std::to_string(size.width) + "x" + ending), tiles,
                          sprites);
    }

    /// Large levels make each check slow, so they do not stay for long.
    bool tooMuchIsOpen() {
        std::size_t cells = 0;
        for (const LevelDocument& level : documents.levels)
            cells += level.tilePlane.words.size();
        // A fifth level is closed at the next event in the main window. More than 3000 cells are
        // closed with a chance of one in ten, so a large level still lives through about ten such
        // events.
        return documents.levels.size() > 4 || (cells > 3000 && oneIn(10));
    }

    void scriptPrompts() {
        // This also empties the messages of the last event. checkNoWorkIsUnmarked() relies on
        // that: a confirmation left over from an earlier save would excuse a change made now.
        prompts = {};
        for (int i = 0; i < 4; ++i)
            prompts.answers.push_back(anyOf(std::array{Answer::yes, Answer::no, Answer::cancel}));
    }

    /// Which dialog comes is only known from the command.
    void scriptFiles(bool opening, bool loading) {
        // Each entry answers one file dialog and may hold several files. Two levels can be of two
        // episodes, each asking for its own bitmap, hence the two bitmap entries below.
        if (opening)
            prompts.files.push_back({oneIn(100) ? longest_ : anyOf(levels_), anyOf(levels_)});
        if (opening || loading)
            prompts.files.insert(prompts.files.end(), {{anyOf(bitmaps_)}, {anyOf(bitmaps_)}});
        else if (!oneIn(4))
            prompts.files.push_back({editor_.folder / (oneIn(4) ? "gone/a.ck1" : "saved.ck1")});
    }

    Qt::KeyboardModifiers anyModifiers() {
        return oneIn(5) ? anyOf(std::array{Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
                        : Qt::NoModifier;
    }

    /// Mostly over the shown document, however small that is.
    Point anyPoint() {
        // A view without width or height has to be caught here, or below() would get a limit of 0.
        // The points given here run from -5 to 514 and from -5 to 414, so some lie outside the
        // view.
        if (!levelIsOpen() || view.viewWidth < 1 || view.viewHeight < 1 || oneIn(5))
            return {below(520) - 5, below(420) - 5};
        // The smaller of document and view sets the limit: 5 cells of 16 pixels in a view 500 wide
        // give 0 to 79.
        const auto within = [&](int cells, int viewSize) {
            return below(std::min(cells * view.zoomedTileSize(), viewSize));
        };
        return {within(shownDocument().width(), view.viewWidth),
                within(shownDocument().height(), view.viewHeight)};
    }

    void useMouse() {
        const Point at = anyPoint();
        const Qt::MouseButton button =
            oneIn(5) ? anyOf(std::array{Qt::RightButton, Qt::MiddleButton}) : Qt::LeftButton;
        // While a button is held, the last two branches release it and never press another. So at
        // most one is down, which the cast from the set of buttons to a single button needs. Moves
        // in between make a drag.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (oneIn(10))
            turnWheel(at, oneIn(2) ? 120 : -120, anyModifiers());
        else if (oneIn(3))
            moveTo(at, anyModifiers());
        else if (held)
            buttonUp(at, Qt::MouseButton(held.toInt()), anyModifiers());
        else if (at.y >= 0) // above it is the menu bar
            buttonDown(at, button, anyModifiers());
    }

    void useKeyboard() {
        constexpr std::string_view characters = "ABCDEFGHIKLMNOPQRSTUVWXYZ12345+- ";
        // Escape stands here twice to come up twice as often, which keeps dialogs and armed tools
        // from staying for long.
        constexpr std::array named{Qt::Key_Escape,    Qt::Key_Escape, Qt::Key_Return,
                                   Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_Right,
                                   Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp,
                                   Qt::Key_PageDown,  Qt::Key_Tab};
        const bool elsewhere = &front() != &mainWindow();
        int key = oneIn(elsewhere ? 2 : 4) ? int{anyOf(named)} : int{anyOf(characters)};
        if (!elsewhere && !levelIsShown() && oneIn(4))
            key = levelIsOpen() ? Qt::Key_T : Qt::Key_O; // back to where there is work to do
        if (QApplication::activePopupWidget() && front().property("title") != "&Sprites") {
            press(Qt::Key_Escape); // which command a key would run here is not known
            return;
        }
        // One text is drawn and put into all fields alike: "999" gives a level that is too large,
        // "x" one that has no size.
        if (const Texts fields = elsewhere ? fieldTexts() : Texts{}; !fields.empty() && oneIn(2))
            fillIn(Texts(fields.size(), anyOf(std::array{"5", "9", "-1", "999", "255", "x"})));
        // Return counts as loading because it confirms the New Level dialog, which may then ask
        // for a tile bitmap.
        scriptFiles(key == 'O', key == Qt::Key_Return);
        press(key, anyModifiers());
    }

    void useMenu(const std::string& menu) {
        const QList<QAction*> items = actionsOf(menu);
        // Levels and Sprites are empty while no level is open, and anyOf() cannot draw from an
        // empty list.
        if (items.empty())
            return;
        QAction* item = anyOf(items);
        // The files must be scripted before the trigger, because the dialog runs inside it.
        scriptFiles(item->text().startsWith("&Open"), item->text().startsWith("&Reload"));
        if (item->isEnabled() && !item->text().startsWith("&Using"))
            item->trigger();
        settle();
    }

    static void checkDocuments() {
        require(levelIsOpen() == !documents.levels.empty(), "a level is current while one is open");
        require(actionsOf("File")[2]->isEnabled() == levelIsOpen(), "Save needs a level");
        Texts names;
        for (const LevelDocument& level : documents.levels) {
            names.push_back(level.fileName.string());
            require(level.tilePlane.words.size() <= 32760, "every level can be saved");
            // Cells count from 1, so the last cell is the width and height, and comparing it
            // compares both at once.
            require(level.spritePlane.cells().last == level.cells().last,
                    "the planes are one size");
            require(imageMatchesPlane(level), "the level image shows the tile plane");
        }
        require(itemsOf("Levels") == names, "the Levels menu lists the levels");
        if (!levelIsOpen()) {
            require(!documents.viewLev && itemsOf("Sprites").empty(), "nothing is left of a level");
            return;
        }
        require(currentPlace() != documents.levels.end(), "the current level is in the list");
        // Compares addresses, not contents: the shown document must be the very palette or level,
        // not an equal copy.
        require(documents.viewLev ==
                    (modes.tilePaletteMode ? &paletteOf(currentLevel().episode) : documents.curLev),
                "the current level or its palette is shown");
        require(layers.viewImage.size() == shownDocument().pixelSize(), "the layers fit");
        require(shownDocument().scrollX >= 0 && shownDocument().scrollY >= 0,
                "no scroll is negative");
    }

    static void checkMarks() {
        // The order here must be that of the Settings menu. A new mode goes in at its menu
        // position; a list of another length fails the comparison too.
        const std::array inMenuOrder{modes.spriteMode,
                                     modes.tilePaletteMode,
                                     modes.gridMode,
                                     modes.mapMode,
                                     modes.tileSearchMode,
                                     modes.showLinksMode,
                                     modes.persistentToolsMode,
                                     modes.pasteOverlayMode,
                                     modes.snapPasteMode,
                                     modes.automagicMode,
                                     modes.coordinatesMode};
        require(std::ranges::equal(actionsOf("Settings"), inMenuOrder, {}, &QAction::isChecked),
                "each Settings item shows its mode");
        if (!levelIsOpen())
            return;

        const auto place = std::distance(documents.levels.begin(), currentPlace());
        require(checkedIn("Levels").size() == 1 && actionsOf("Levels")[place]->isChecked(),
                "the current level is marked");
        const Texts sprite = checkedIn("Sprites");
        require(sprite.size() == 1, "one sprite is marked");
        // A notice in the status strip holds the last caption and the tools' marks back.
        if (typing || pixelOfSlot() == status.btnFaceColour)
            return;
        // The closing bracket is part of the comparison, so that sprite 1 does not match "(12) ".
        require(sprite[0].starts_with("(" + std::to_string(brush.curSprite) + ") "),
                "the current sprite is marked");
        require(checkedIn("Tools").size() == (tool.armed() ? 1 : 0), "the armed tool is marked");
    }

    /// The strip's colour where the middle slot is, while the slots are shown.
    static Colour pixelOfSlot() {
        // If the view is too narrow to read a pixel, the face colour is returned, and checkMarks()
        // then skips the caption and the tools as it does under a notice.
        Colour pixel = status.btnFaceColour;
        if (view.viewWidth > 2)
            status.statusStrip.readRow({view.viewWidth / 2, 15}, {&pixel, 1});
        return pixel;
    }

    /// A level may differ from what it was without being modified only right after a save.
    void checkNoWorkIsUnmarked() {
        // A finished save is confirmed by an information message, and act() has cleared those of
        // earlier events.
        const bool saved =
            std::ranges::count(prompts.messages, MessageKind::information, &Message::kind);
        // Levels are known by address, so this needs a list that does not move its documents.
        // Building a new map drops the entries of closed levels.
        std::map<const LevelDocument*, Stored> now;
        for (const LevelDocument& level : documents.levels) {
            Stored planes{level.tilePlane, level.spritePlane};
            const auto before = stored_.find(&level);
            // Say a cell goes from 143 to 100. While the level is marked modified, the stored
            // planes keep 143; if the mark goes without a save, 100 is compared with 143 and the
            // check fails. After a save, 100 becomes the stored state.
            if (before != stored_.end() && !(saved && !level.modified)) {
                require(level.modified || planes == before->second,
                        "changed work is marked modified");
                planes = std::move(before->second);
            }
            now[&level] = std::move(planes);
        }
        stored_ = std::move(now);
    }

    using Stored = std::pair<Plane, Plane>;

    // Must stay the first member: menus_ is read from the running editor, and the constructor
    // writes into its folder.
    RunningEditor editor_;
    std::mt19937 random_;
    const Texts menus_ = menuTitles();
    std::vector<fs::path> bitmaps_;
    std::vector<fs::path> levels_;
    fs::path longest_;
    std::map<const LevelDocument*, Stored> stored_; // the planes as last opened, made or saved
};

} // namespace
} // namespace gravelop

// Returns 0 when all events passed, 1 when a promise broke or anything else threw, and 2 for wrong
// usage.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: random_user EVENTS SEED\n";
        return 2;
    }
    // Declared outside the try block so that the handler can still name it. It counts from 0, so a
    // failure in the very first event, or while starting up, is reported as event 0.
    int event = 0;
    try {
        const int events = std::stoi(argv[1]);
        gravelop::RandomUser user(std::stoul(argv[2]));
        for (; event < events; ++event) {
            user.act();
            user.check();
        }
    } catch (const std::exception& broken) {
        std::cerr << "After event " << event << " this no longer holds: " << broken.what() << '\n';
        return 1;
    }
    std::cout << "The editor was sound after each of " << event << " events.\n";
    return 0;
}

// What reaches the handlers of the windows, and what must not.
#include "support/desktop.h"
#include "support/test_files.h"
#include "toolkit/application.h"
#include "toolkit/dialog.h"
#include "toolkit/main_window.h"
#include "toolkit/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gravelop {
namespace {

using namespace desktop;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs a real application with a main window, a menu and a dialog, sends it keys, mouse events and
// menu choices, and checks what the handlers recorded. The handlers only append to lists or count,
// so a test can compare the whole history. Prompts block their caller, so their answers are queued
// with inPrompt before they open. N opens and closes the dialog, which lets tests follow a key
// across a change of window.
class Windows : public testing::Test {
protected:
    Windows() {
        window = MainWindow("Main", {300, 200},
                            {.paint =
                                 [this](Picture& client) {
                                     // Reads the colour at each paint, so a test can change it and
                                     // see whether a repaint took place.
                                     client.setPenColor(paintColour);
                                     client.fillRectangle(client.bounds());
                                 },
                             .resize = [] {},
                             .mouse = [this](const MouseEvent& e) { mouseEvents.push_back(e); },
                             .close = [this] { return mayClose(); }});
        menu = window.addMenu("&File");
        item = menu.addItem("&Item", [this] { ++clicks; });
        dialog = Dialog("Dialog", {100, 100});
        field = EditText(dialog, {0, 0, 50, 20}, "");
        application.onKeyDown([this](KeyEvent event) {
            keys.push_back(static_cast<int>(event.key));
            if (event.key == keyOf('N'))
                dialog.isOpen() ? dialog.closeWindow() : dialog.openWindow();
        });
        // Opened last, once the handlers, the menu and the dialog are in place; settle then lets
        // the opening finish before a test sends anything.
        window.openWindow();
        settle();
    }

    /// Does this inside the prompt that is about to open.
    static void inPrompt(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    // Sends a key with a scan code and the repeat flag, for a foreign layout or a held key. It
    // carries no text.
    static void sendKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, bool repeat) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, "", repeat);
        QCoreApplication::sendEvent(front().windowHandle(), &event);
    }

    // Declared first, so that it exists before the windows and outlives them.
    Application application;
    MainWindow window;
    Menu menu;
    MenuItem item;
    Dialog dialog;
    EditText field;
    Colour paintColour = black;
    std::vector<int> keys;
    std::vector<MouseEvent> mouseEvents;
    int clicks = 0;
    std::function<bool()> mayClose = [] { return true; };
};

TEST_F(Windows, EachKeyArrivesOnceAsItsVirtualKey) {
    press(Qt::Key_A, Qt::ShiftModifier);
    press(Qt::Key_3);
    press(Qt::Key_3, Qt::KeypadModifier);
    press(Qt::Key_Plus, Qt::KeypadModifier);
    press(Qt::Key_Plus, Qt::ShiftModifier);
    press(Qt::Key_Equal);
    press(Qt::Key_Underscore, Qt::ShiftModifier);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    // From here the symbol does not name the key by itself. The scan code, the place on the
    // keyboard, helps: 10 is the key of 1, 24 that of Q and 25 that of W.
    sendKey(Qt::Key_Exclam, Qt::ShiftModifier, 10, false);
    sendKey(u'Ц', {}, 25, false);
    sendKey(';', {}, 24, false);  // Greek
    sendKey('\'', {}, 25, false); // Hebrew
    sendKey('\'', {}, 24, false); // Dvorak, where Q is elsewhere
    // One number for each press, in order. Plus and equals share a key and both give 187, while
    // the plus of the keypad gives 107. The last press gives 0, so the place alone does not make
    // it a Q.
    EXPECT_THAT(keys, ElementsAre('A', '3', 99, 107, 187, 187, 189, 13, '1', 'W', 'Q', 'W', 0));
}

TEST_F(Windows, AltWithAMenusLetterOnlyOpensTheMenuWhoseKeysStayItsOwn) {
    press(Qt::Key_F, Qt::AltModifier);
    press(Qt::Key_I);
    EXPECT_EQ(clicks, 1);
    window.popup(menu, {});
    press(Qt::Key_Escape);
    // No menu has the letter G, so this one does arrive, Alt or not.
    press(Qt::Key_G, Qt::AltModifier);
    EXPECT_THAT(keys, ElementsAre('G'));
}

TEST_F(Windows, AKeyProvesThatTheWindowIsActiveEvenIfQtMissedIt) {
    type("NN"); // here nothing hands the focus back from the dialog
    // This press goes straight to the window, before Alt+F takes the way of real keys, on which
    // menu shortcuts depend on the active window.
    sendKey(Qt::Key_Alt, Qt::AltModifier, 64, false);
    qt_handleKeyEvent(mainWindow().windowHandle(), QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QApplication::activePopupWidget());
}

TEST_F(Windows, TheKeyThatOpensOrClosesADialogActsNowhereElseEvenWhenHeld) {
    type("N");
    // The dialog has just opened under the held key. The repeat must neither type an N into its
    // field nor close it again.
    sendKey(Qt::Key_N, {}, 0, true);
    type("AN");
    // The same in the other direction: the repeat must not reopen the dialog.
    sendKey(Qt::Key_N, {}, 0, true);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(field.getText(), "A");

    type("B");
    sendKey(Qt::Key_B, {}, 0, true);
    press(Qt::Key_F1);
    sendKey(Qt::Key_F1, {}, 0, true);
    // The repeat of B counts because B was first pressed in this window. F1 appears once, although
    // a repeat of it was sent.
    EXPECT_THAT(keys, ElementsAre('N', 'A', 'N', 'B', 'B', 112));
}

TEST_F(Windows, AHeldKeyGoesOnRepeatingWhenSuggestionsPopUp) {
    type("B");
    QWidget suggestions(&mainWindow(), Qt::Popup);
    suggestions.show();
    type("B");
    suggestions.close();
    // The key went down before the popup opened and is still held after it closed, so this repeat
    // belongs to the main window.
    sendKey(Qt::Key_B, {}, 0, true);
    EXPECT_THAT(keys, ElementsAre('B', 'B'));
}

TEST_F(Windows, TheMainWindowStaysWhileADialogIsOpen) {
    dialog.openWindow();
    // mayClose agrees by default, so only the open dialog keeps the window.
    window.closeWindow();
    EXPECT_TRUE(mainWindow().isVisible());
}

TEST_F(Windows, NoHandlerStartsInsideAnotherOrAfterTheWindowHasGone) {
    const auto tryEverything = [] {
        type("G");
        moveTo({5, 5});
        choose("File", "Item");
        mainWindow().close();
    };
    int requests = 0;
    mayClose = [&] {
        // Only the first request tries everything. If the close inside it did reach this handler,
        // the count would show it without endless recursion.
        if (++requests == 1)
            tryEverything();
        return true;
    };
    mainWindow().close();
    EXPECT_FALSE(mainWindow().isVisible());
    // Now that the window is closed, the same events must reach nothing either.
    tryEverything();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(keys, IsEmpty());
    EXPECT_THAT(mouseEvents, IsEmpty());
}

TEST_F(Windows, ALongMenuStaysOnTheScreen) {
    for (int line = 0; line < 200; ++line)
        menu.addItem("A sprite with rather a long name", [] {});
    window.popup(menu, {});
    EXPECT_TRUE(front().screen()->geometry().contains(front().geometry()));
}

TEST_F(Windows, ARepaintIsOnScreenWhenItReturns) {
    paintColour = rgb(1, 2, 3);
    // No settle follows, so the pixels must be on the screen before the call returns.
    window.repaintFG();
    EXPECT_EQ(screenPixel({299, 0}), paintColour);
}

TEST_F(Windows, TheMouseReportsMovesAndDoubleClicksButNothingOutsideTheClientArea) {
    moveTo({5, 0});
    buttonDown({5, 0}, Qt::LeftButton);
    buttonUp({5, 0}, Qt::LeftButton);
    // Soon after the first click, Qt delivers this press as a double click, which must still count
    // as a press.
    buttonDown({5, 0}, Qt::LeftButton);
    // The client area is 300 by 200, so 300 and 200 are the first places outside. The button is
    // held, and Qt goes on sending moves to the window.
    for (const Point outside : {Point{5, -1}, Point{-1, 5}, Point{300, 5}, Point{5, 200}})
        moveTo(outside);
    // A release outside is not reported either, so the last event seen is "held".
    buttonUp({5, 200}, Qt::LeftButton);

    Texts seen;
    for (const MouseEvent& event : mouseEvents) {
        EXPECT_EQ(event.at, (Point{5, 0}));
        seen.emplace_back(event.leftHeld ? "held" : event.leftReleased ? "released" : "moved");
    }
    EXPECT_THAT(seen, ElementsAre("moved", "held", "released", "held"));
}

TEST_F(Windows, SmallWheelMovementsAddUpToSteps) {
    // A step takes 120. The third 50 makes 150 and gives one step; the first -100 gives none and
    // the second gives one the other way. Turns without a full step cause no event.
    for (const int angle : {50, 50, 50, -100, -100})
        turnWheel({5, 5}, angle);
    EXPECT_THAT(mouseEvents, ElementsAre(testing::Field(&MouseEvent::wheel, 1),
                                         testing::Field(&MouseEvent::wheel, -1)));
}

// Qt flips a checkable item by itself when it is chosen. Here the mark must change through
// setCheck alone, whether it was off or on.
TEST_F(Windows, AClickLeavesTheCheckMarkAlone) {
    choose("File", "Item");
    EXPECT_THAT(checkedIn("File"), IsEmpty());
    item.setCheck(true);
    choose("File", "Item");
    EXPECT_THAT(checkedIn("File"), ElementsAre("Item"));
}

TEST_F(Windows, NamesAreShownAsPlainTextInUtf8OrLatin1) {
    // The first name ends in a byte that is not valid UTF-8 and is read as Latin-1. Unescaped, "&"
    // would mark a shortcut letter and the tab would start a column of its own.
    for (const char* name : {"R&D\tcaf\xE9", "R&D\tcafé"}) {
        item.setText(plainCaption(name));
        EXPECT_THAT(itemsOf("File"), ElementsAre("R&D café"));
    }
}

TEST_F(Windows, AMessageBoxShowsNoMarkupAndKeepsItsKeys) {
    inPrompt([] {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(front()).textFormat(), Qt::PlainText);
        press(Qt::Key_G);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(messageBox(MessageKind::question, "Caption", "<b>name</b>"), Answer::cancel);
    EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Windows, AFileDialogIgnoresCaseAndKeepsItsKeys) {
    const TestFolder folder;
    for (const char* name : {"LEVEL01.CK1", "Level14.ck1", "notes.txt"})
        writeFile(folder / name, "");

    inPrompt([&] {
        auto& prompt = dynamic_cast<QFileDialog&>(front());
        prompt.setDirectory(QString::fromStdString(folder.path().string()));
        const auto* list = prompt.findChild<QListView*>("listView");
        // The dialog lists a folder in the background, so the test waits until the two levels are
        // there; notes.txt does not match the filter.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        EXPECT_EQ(prompt.findChild<QComboBox*>("fileTypeCombo")->currentText(), "Levels (all)");
        type(R"("LEVEL14.CK1" "LEVEL01.CK1" "MISSING")");
        press(Qt::Key_Return);
        // If the dialog did not accept the names, getOpenFileNames would never return.
        if (prompt.isVisible())
            prompt.reject();
    });
    EXPECT_THAT(getOpenFileNames({{"Levels (all)", "level??.ck?"}}),
                ElementsAre(folder / "Level14.ck1", folder / "LEVEL01.CK1", folder / "MISSING"));
    EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Windows, SaveAsAsksBeforeItReplacesAFileHoweverThatIsSpelt) {
    const TestFolder folder;
    writeFile(folder / "a \"b\"/level01.ck1", "");
    inPrompt([&] {
        auto& prompt = dynamic_cast<QFileDialog&>(front());
        prompt.setDirectory(QString::fromStdString(folder.path().string()));
        type("A \"B\"/LEVEL01.CK1");
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            // After No the same dialog must be in front again, ready for the second try.
            ASSERT_EQ(&front(), &prompt);
            // Queued first, because accept does not return until the question is answered.
            inPrompt([answer] { dynamic_cast<QMessageBox&>(front()).button(answer)->click(); });
            // QFileDialog makes accept protected; through the base class the same virtual function
            // can be called.
            static_cast<QDialog&>(prompt).accept();
        }
    });
    EXPECT_EQ(getSaveFileName({{"All", "*.*"}}), folder / "a \"b\"/level01.ck1");
}

} // namespace
} // namespace gravelop

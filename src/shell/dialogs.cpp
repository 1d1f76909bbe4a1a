// Lays out the secondary windows. They are made once, hidden, and keep what was typed into them.
#include "shell/dialogs.h"

#include "core/ui.h"
#include "level/new_level.h"
#include "shell/sprite_choice.h"
#include "toolkit/application.h"

namespace gravelop {
namespace {

// Builds the secondary windows and stores each window and control in the shared ui, where the
// handlers and the keyboard map find them. Every builder makes its Dialog first, because the
// controls are placed on it. The OK buttons are bound to their handlers here, while the statistics
// window gets only captions and empty lists, to be filled each time it is shown.
constexpr Rect at(int x, int y, int width, int height) {
    return rectAt({x, y}, {width, height});
}

/// The two small dialogs need this much on either side, or their title bars would have no room for
/// the caption.
constexpr int flank = 80;

void createNewLevelDialog() {
    constexpr int sideDigits = 3;
    // The controls end at flank + 100, inside the middle part of 115. With 80 on either side the
    // dialog is 275 wide.
    const Dialog dialog = ui.newLevelDialog = Dialog("New Level", {flank + 115 + flank, 95});
    ui.episodeList = DropDownList(dialog, at(flank + 10, 10, 40, 20), {"1", "2", "3"});
    ui.widthEdit = EditText(dialog, at(flank + 60, 10, 40, 20), "20");
    ui.heightEdit = EditText(dialog, at(flank + 10, 40, 40, 20), "20");
    ui.newLevelOK = DefPushButton(dialog, at(flank + 60, 40, 40, 20), "OK", newOKSel);
    // Three characters keep a typed side at 999 or less.
    ui.widthEdit.limitText(sideDigits);
    ui.heightEdit.limitText(sideDigits);
}

void createSpriteDialog() {
    // The button ends at flank + 100, exactly where the right flank begins, which makes the width
    // 260.
    const Dialog dialog = ui.spriteDialog = Dialog("Sprite #", {flank + 100 + flank, 70});
    ui.spriteEdit = EditText(dialog, at(flank + 10, 15, 50, 20), "");
    ui.spriteOK = DefPushButton(dialog, at(flank + 70, 10, 30, 30), "OK", spriteOKSel);
}

void createStatsWindow() {
    const Dialog window = ui.statsWindow = Dialog("Gravelop  |  Level Statistics", {710, 450});
    // Three lists of 220 at x = 10, 240 and 470 leave gaps of 10 and end at 690 in a window of
    // 710. The columns use 200 of each 220.
    const auto list = [&](int x, const char* names, const char* numbers) {
        return ListView(window, at(x, 65, 220, 350),
                        {{names, 150, Align::left}, {numbers, 50, Align::right}});
    };
    ui.statsLabels =
        Label(window, at(10, 5, 50, 55), "Filename\nGraphics\nWidth\nHeight", Align::left);
    // Must keep the height and top of the label beside it: its text is also four lines, each of
    // which belongs to the caption on the same line.
    ui.statsValues = Label(window, at(60, 5, 650, 55), "", Align::left);
    ui.statsItemList = list(10, "Item", "Count");
    ui.statsCategoryList = list(240, "Category", "Total");
    ui.statsSpriteList = list(470, "Sprite", "Count");
}

void createAboutWindow() {
    constexpr int logoPoints = 50;
    const Dialog window = ui.aboutWindow = Dialog("", {330, 100}, Dialog::Frame::plainBorder);
    const std::string text = "Gravelop  |  The Vostrel's Editor\n"
                             "for Keen : Vorticons Levels\n"
                             "version 1.3  |  by Quorvin\n"
                             "\n"
                             "written in C++20\n"
                             "uses Qt ";
    ui.aboutLogo = Label(window, at(20, 5, 135, 60), "F:W", Align::centre);
    ui.aboutTagline = Label(window, at(20, 70, 135, 20), "[ a Ferrowit creation ]", Align::centre);
    // The text ends in "uses Qt ", so the version completes its last line. This box overlaps those
    // of the logo and tagline, and right alignment draws the lines towards the other side.
    ui.aboutText = Label(window, at(10, 10, 300, 80), text + qtVersion(), Align::right);
    ui.aboutLogo.setFont(logoPoints);
}

} // namespace

void createDialogs() {
    createNewLevelDialog();
    createSpriteDialog();
    createStatsWindow();
    createAboutWindow();
}

} // namespace gravelop

// Draws the status strip.
#include "view/status_strip.h"

#include "core/colours.h"
#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/text.h"
#include "core/ui.h"
#include "view/layers.h"
#include "view/marks.h"
#include "view/sprites_menu.h"
#include "view/tools/tool_table.h"
#include "view/viewport.h"

#include <numeric>
#include <utility>

namespace gravelop {
namespace {

// Draws the strip into a picture of its own, which the show functions then bring to the window.
// setStatus clears it and writes either one notice or, with a level open, the tile slots above a
// line with file, tool or brush, and settings. It also notes in status.drawn what a tile stroke
// could change, so that showStrokeStatus can tell whether a redraw is needed. Drawing the level's
// state updates the sprite caption and the tool mark as well.
constexpr int margin = 5;
constexpr int slotTop = 10;
constexpr int slotSize = 32;
constexpr int slotLabelLead = 6; // how far a label starts left of its picture
constexpr int noticeTop = 30;
constexpr int labelTop = 50;
constexpr int dividerY = 70;
constexpr int bottomLineTop = 75;

// Refers to the mode instead of copying it, so the constant table shows the value at the time of
// each redraw.
struct ModeLabel {
    const bool& mode;
    std::string_view text;
};

constexpr auto modeLabels = std::to_array<ModeLabel>({
    {modes.gridMode, " | Grid"},
    {modes.mapMode, "  |  Map"},
    {modes.tileSearchMode, "  |  Search"},
    {modes.showLinksMode, "  |  Links"},
    {modes.persistentToolsMode, "  |  Persistent"},
    {modes.pasteOverlayMode, "  |  Overlay"},
    {modes.snapPasteMode, "  |  Snap"},
    {modes.automagicMode, "  |  Automagic"},
    {modes.coordinatesMode, "  |  Coord"},
});

int widthOf(std::string_view text) {
    return status.statusStrip.getTextWidth(text);
}

int centred(std::string_view text) {
    return (view.viewWidth - widthOf(text)) / 2;
}

void writeNotice(std::string_view text) {
    status.statusStrip.wPuts({centred(text), noticeTop}, text);
}

/// In the middle of the slot's share of the strip, to the nearest pixel.
Rect slotPlace(int slot) {
    // Adding slotCount, half the divisor, rounds to the nearest pixel. With 4 slots and a width of
    // 645, slot 1 has its middle at (645 + 4) / 8 = 81, where plain division would give 80.
    const int middle = (view.viewWidth * (2 * slot - 1) + slotCount) / (2 * slotCount);
    return rectAt({middle - slotSize / 2, slotTop}, {slotSize, slotSize});
}

void drawSlots() {
    Picture& strip = status.statusStrip;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Word tile = brush.tileSlots.at(slot - 1);
        const Rect place = slotPlace(slot);
        drawTile(strip, place, currentLevel().episode, tile);
        strip.wPuts({place.left - slotLabelLead, labelTop},
                    "[" + std::to_string(slot) + "] : " + padded(tile, 3, '0'));
    }
    // Drawn after all the slots, so that no neighbour covers the outline.
    strip.setPenColor(red);
    strip.drawRectangle(grown(slotPlace(brush.activeSlot), margin));
}

std::string withSign(int number) {
    // A negative number brings its own sign, and zero gets a plus: 3 gives +3, -2 gives -2, 0
    // gives +0.
    return (number < 0 ? "" : "+") + std::to_string(number);
}

std::string describeSprite(Word word) {
    const std::vector<std::string>& names = currentEpisode().spriteNames;
    if (word == noSprite)
        return "None";
    if (const auto index = spriteIndex(word, names.size()))
        return names[*index];
    // A word that names no sprite is read as a link, with columns first: 2 columns right and 1 row
    // up reads "+2, -1".
    const Offset offset = linkOffset(word);
    return withSign(offset.cols) + ", " + withSign(offset.rows);
}

/// A path that is too wide loses its beginning.
std::string fileLine(int room) {
    const std::string path = shownDocument().fileName.string();
    const std::string mark = shownDocument().modified ? "  [MOD]" : "";
    if (widthOf(path + mark) <= room)
        return path + mark;

    // Moves the cut on to the start of a character, since half of a multi-byte one could not be
    // shown.
    const auto without = [&](std::size_t bytes) {
        while (bytes < path.size() && continuesCharacter(path[bytes]))
            ++bytes;
        return "..." + path.substr(bytes) + mark;
    };
    std::vector<std::size_t> cuts(path.size());
    std::iota(cuts.begin(), cuts.end(), 0);
    // A longer cut leaves a narrower text, so the cuts that are too wide come first and a binary
    // search finds the shortest that fits. If none does, the result is the dots and the mark
    // without any path.
    const auto tooWide = [&](std::size_t cut) { return widthOf(without(cut)) > room; };
    return without(std::ranges::partition_point(cuts, tooWide) - cuts.begin());
}

std::string middleLine() {
    if (tool.armed())
        return "----  Using " + std::string(tool.toolName) + " Tool  ----";
    const std::string line = "Current tile: " + std::to_string(brush.currentTile()) +
                             "  |  Current sprite: " + std::to_string(brush.curSprite);
    // In Map Mode the word stands for a level number, so a sprite's name would mislead.
    return modes.mapMode ? line : line + " (" + describeSprite(brush.curSprite) + ")";
}

std::string settingsLine() {
    std::string line = "Settings: ";
    line += modes.spriteMode ? "Sprite" : "Tile";
    for (const ModeLabel& label : modeLabels)
        if (label.mode)
            line += label.text;
    return line;
}

void drawBottomLine() {
    Picture& strip = status.statusStrip;
    const std::string middle = middleLine();
    const std::string settings = settingsLine();
    const int middleLeft = centred(middle);
    const int settingsLeft = view.viewWidth - widthOf(settings) - margin;
    // One margin is the start of the text and two are the gap after it. If the nearer text starts
    // at 300, the room is 285 and the path ends at 290 or before.
    strip.wPuts({margin, bottomLineTop}, fileLine(std::min(middleLeft, settingsLeft) - 3 * margin));
    strip.wPuts({middleLeft, bottomLineTop}, middle);
    strip.wPuts({settingsLeft, bottomLineTop}, settings);
}

/// The cell whose coordinates are to be shown, if any.
std::optional<Cell> coordinates() {
    if (!modes.coordinatesMode || !levelIsShown() || secondaryWindowIsOpen())
        return std::nullopt;
    const Point pointer = ui.mainWindow.getPointerRelPos();
    const Cell cell = cellAt(pointer);
    // Both tests are needed: the pointer may be over the strip, or in the view but beyond the edge
    // of a small level.
    if (!viewArea().contains(pointer) || !currentLevel().cells().contains(cell))
        return std::nullopt;
    return cell;
}

StrokeStatus strokeStatus() {
    return {shownDocument().modified, coordinates()};
}

/// Column first and counted from 0, as the game counts.
void drawCoordinates(Cell cell) {
    const auto [rows, cols] = cell - firstCell;
    status.statusStrip.wPuts({margin, labelTop},
                             "(" + std::to_string(cols) + ", " + std::to_string(rows) + ")");
}

void drawLevelState() {
    captionOtherSprite();
    markArmedTool();
    drawSlots();
    drawBottomLine();
    // The pointer is read once, so that the coordinates noted are the same as those drawn.
    status.drawn = strokeStatus();
    if (status.drawn->coordinates)
        drawCoordinates(*status.drawn->coordinates);
}

} // namespace

void setStatus() {
    Picture& strip = status.statusStrip;
    strip.setPenColor(status.btnFaceColour);
    strip.fillRectangle(strip.bounds());
    // While a notice is shown this stays empty and equals no stroke status, so the next
    // showStrokeStatus redraws.
    status.drawn.reset();

    // The hint hides a busy message for good: shown later, it would speak of work that is done.
    const std::string busy = std::exchange(status.busyMessage, {});
    if (typing)
        writeNotice("----  Press [Esc] to Quit the Letters Tool  ----");
    else if (!busy.empty())
        writeNotice("One Moment Please  ----  " + busy);
    else if (levelIsOpen())
        drawLevelState();
    else
        writeNotice("Welcome to Gravelop  ----  The Vostrel's Editor  ----  Press F1 for Help");

    // The frame and the divider come last, over slots and texts, and belong to the notices too.
    strip.setPenColor(black);
    strip.drawRectangle(strip.bounds());
    strip.drawLine({0, dividerY}, {view.viewWidth, dividerY});
}

void showStatus() {
    setStatus();
    ui.mainWindow.repaintFG();
}

void showStrokeStatus() {
    if (status.drawn == strokeStatus())
        return;
    setStatus();
    // The strip's own bounds start at its top, so they are moved down by the height of the view.
    ui.mainWindow.repaintFG(status.statusStrip.bounds() + Point{0, view.viewHeight});
}

// setStatus takes the message out as it draws, so the next redraw returns to the usual strip
// without a call to end it.
void showBusy(std::string message) {
    status.busyMessage = std::move(message);
    showStatus();
}

int slotAt(int x) {
    // Multiplies first to keep the fraction. With 4 slots and a width of 640, x 159 gives slot 1
    // and x 160 slot 2; x 640 would give 5 and is held at 4.
    return std::clamp(slotCount * x / view.viewWidth + 1, 1, slotCount);
}

// The slot is set first, as the view image and the strip are both drawn from it, and the repaint
// in showStatus then shows both.
void chooseSlot(int slot) {
    brush.activeSlot = slot;
    followCurrentTile();
    showStatus();
}

} // namespace gravelop

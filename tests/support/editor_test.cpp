// What the tests do with the editor, and how they look at it.
#include "support/editor_test.h"

namespace gravelop {
namespace {

// Draws the text with the font, height and background expected in the strip, so that the two can
// be compared pixel by pixel. The font has to be set before the width is measured.
Picture stripText(std::string_view text) {
    Picture sample;
    sample.setFont(10);
    sample.resize({sample.getTextWidth(text), 14});
    sample.setTextBackground(status.btnFaceColour);
    sample.wPuts({}, text);
    return sample;
}

bool stripHolds(Point corner, const Picture& sample) {
    const Rect place = sample.bounds() + corner;
    // A sample that would stick out of the strip never matches, and readRow is not asked for
    // pixels outside it.
    if (overlap(place, status.statusStrip.bounds()) != place)
        return false;
    std::vector<Colour> wanted(place.width());
    std::vector<Colour> found(place.width());
    for (int y = place.height() - 1; y >= 0; --y) {
        sample.readRow({0, y}, wanted);
        status.statusStrip.readRow(corner + Point{0, y}, found);
        if (found != wanted)
            return false;
    }
    return true;
}

} // namespace

void click(Point at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // The pointer arrives before the button goes down, as it does with a real mouse.
    moveTo(at, modifiers);
    buttonDown(at, button, modifiers);
    buttonUp(at, button, modifiers);
}

void clickCell(Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Cell {1, 1} is clicked at (8, 8). This fits only at zoom 1 with the view unscrolled.
    click(over(cell), button, modifiers);
}

void useTool(std::string_view item, const Cells& cells) {
    choose("Tools", item);
    for (const Cell cell : cells)
        clickCell(cell);
}

void modifyLevel() {
    // One more than the tile already there, so that the click really changes the cell.
    brush.currentTile() = tiles()[firstCell] + 1;
    clickCell(firstCell);
}

void enterSpriteNumber(const std::string& text) {
    // Found by its place at the end, because its label changes with the sprite number.
    actionsOf("Sprites").back()->trigger();
    fillIn({text});
    press(Qt::Key_Return);
}

const Plane& tiles() {
    return currentLevel().tilePlane;
}

const Plane& sprites() {
    return currentLevel().spritePlane;
}

Point scroll() {
    return {shownDocument().scrollX, shownDocument().scrollY};
}

std::string currentName() {
    // Gives an empty name when no level is open, without asking for the current one.
    return levelIsOpen() ? currentLevel().fileName.filename().string() : "";
}

Cells invertedCells() {
    Cells cells;
    // Cells are looked up through over, so the view has to be unscrolled at zoom 1.
    for (const Cell cell : tiles().cells())
        if (viewPixel(over(cell)) == inverted(tileColour(tiles()[cell])))
            cells.push_back(cell);
    return cells;
}

Cells cellsOf(CellRange range) {
    Cells cells;
    for (const Cell cell : range)
        cells.push_back(cell);
    return cells;
}

Colour viewPixel(Point at) {
    return pixelOf(layers.viewImage, at);
}

bool stripShowsAt(Point corner, std::string_view text) {
    return stripHolds(corner, stripText(text));
}

bool stripShows(std::string_view text) {
    const Picture sample = stripText(text);
    // Tries every column, but only at these three heights. A text drawn at another height is not
    // found.
    for (const int y : {30, 50, 75})
        for (int x = 0; x < view.viewWidth; ++x)
            if (stripHolds({x, y}, sample))
                return true;
    return false;
}

Texts shownDuring(const Texts& texts, const std::function<void()>& action) {
    // The client area is 96 pixels higher than the view, as in the fixture's 480 + 96.
    const Size before{view.viewWidth, view.viewHeight + 96};
    resizeClient({1600, before.height}); // room for a long path
    Texts shown;
    {
        // Looks at the strip on each paint and notes a text only when it differs from the last one
        // noted: paints showing A, A, B, A give A, B, A. The inner block ends the watch before the
        // window is resized back, so those paints do not count.
        const auto watcher = watchPaints([&] {
            for (const std::string& text : texts)
                if (stripShows(text) && (shown.empty() || shown.back() != text))
                    shown.push_back(text);
        });
        action();
    }
    resizeClient(before);
    return shown;
}

Messages takeMessages() {
    // Empties the list as it returns it, so each call sees only newer messages.
    return std::exchange(prompts.messages, {});
}

Message errorBox(const std::string& text) {
    return {MessageKind::error, text};
}

std::string quote(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// Lets GoogleTest print a message readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << "box of kind " << static_cast<int>(message.kind) << ": " << message.text;
}

} // namespace gravelop

// The fixture of the tests that use the editor as a person would.
#pragma once

#include "core/colours.h"
#include "core/modes.h"
#include "core/state.h"
#include "support/desktop.h"
#include "support/running_editor.h"
#include "support/scripted_prompts.h"
#include "support/values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gravelop {

using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Cells = std::vector<Cell>;
using Messages = std::vector<Message>;

/// The view is 800 x 480 pixels.
class EditorTest : public testing::Test, public RunningEditor {
protected:
    EditorTest() { resizeClient({800, 480 + 96}); }
};

/// Where the middle of the cell is in the window, at zoom 1 and unscrolled.
constexpr Point over(Cell cell) {
    return {cell.col * 16 - 8, cell.row * 16 - 8};
}

void click(Point at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void clickCell(Cell cell, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
void useTool(std::string_view item, const Cells& cells);
/// Paints a cell, so that the level has unsaved work.
void modifyLevel();
void enterSpriteNumber(const std::string& text);

const Plane& tiles();
const Plane& sprites();
Point scroll();
std::string currentName();

/// The cells whose middle pixel in the view image is the inverse of their tile.
Cells invertedCells();
Cells cellsOf(CellRange range);
Colour viewPixel(Point at);

/// Whether the text stands in the status strip: with its corner at that point, or anywhere.
bool stripShowsAt(Point corner, std::string_view text);
bool stripShows(std::string_view text);

/// Those of the texts that reached the screen in the status strip during the action, in order.
Texts shownDuring(const Texts& texts, const std::function<void()>& action);

/// The message boxes shown since the last call.
Messages takeMessages();
Message errorBox(const std::string& text);
std::string quote(const fs::path& file);

std::ostream& operator<<(std::ostream& out, const Message& message);

} // namespace gravelop

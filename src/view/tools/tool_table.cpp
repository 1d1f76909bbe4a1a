// The tool table, and arming and running its tools.
#include "view/tools/tool_table.h"

#include "core/documents.h"
#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "view/layers.h"
#include "view/mouse.h"
#include "view/status_strip.h"
#include "view/tools/blocks.h"
#include "view/tools/flood.h"
#include "view/tools/letters.h"
#include "view/tools/link.h"
#include "view/tools/magic.h"
#include "view/tools/previews.h"
#include "view/tools/rows_and_columns.h"
#include "view/viewport.h"

#include <utility>

namespace gravelop {
namespace {

struct ToolEntry {
    // A reference lets the table be a compile-time constant, while the item's value is read only
    // when an entry is used.
    const MenuItem& item;
    int clicks;
    ToolRoutine routine;
    std::string_view displayName;
    // Null for Cancel, which is never previewed.
    void (*preview)(Cell);
};

// clang-format off
constexpr auto toolTable = std::to_array<ToolEntry>({
    {ui.insertRowItem,    1, insRow,  "Insert Row",    previewRow},
    {ui.deleteRowItem,    1, delRow,  "Delete Row",    previewRow},
    {ui.insertColumnItem, 1, insCol,  "Insert Column", previewColumn},
    {ui.deleteColumnItem, 1, delCol,  "Delete Column", previewColumn},
    {ui.copyBlockItem,    2, copy,    "Copy Block",    previewCells},
    {ui.pasteBlockItem,   1, paste,   "Paste Block",   previewPaste},
    {ui.rectangleItem,    2, rect,    "Rectangle",     previewCells},
    {ui.floodFillItem,    1, flood,   "Flood Fill",    previewCells},
    {ui.linkItem,         2, link,    "Link",          previewLink},
    {ui.lettersItem,      1, letters, "Letters",       previewCells},
    {ui.magicToolItem,    2, magic,   "Magic",         previewCells},
    {ui.cancelItem,       0, {},      "",              nullptr},
});
// clang-format on

static_assert(std::ranges::all_of(toolTable,
                                  [](const ToolEntry& entry) {
                                      // The variant's index doubles as the number of cells: 0 for
                                      // Cancel's empty routine, 1 for a OneCellTool, 2 for a
                                      // TwoCellTool. A wrong click count thus fails to compile,
                                      // and runTool can index the cells without checking.
                                      return std::cmp_equal(entry.clicks, entry.routine.index());
                                  }),
              "a tool takes one cell for each click");

// The item must be one of the table's, as the search result is dereferenced at once.
const ToolEntry& entryOf(MenuItem item) {
    return *std::ranges::find_if(toolTable, [=](const ToolEntry& e) { return e.item == item; });
}

/// The tool starts with no cells.
void arm(MenuItem item) {
    const ToolEntry& entry = entryOf(item);
    tool = {.toolMenuItem = item,
            .toolRoutine = entry.routine,
            .toolName = entry.displayName,
            .toolClicksLeft = entry.clicks};
}

void runTool() {
    // Refers to the armed tool's own list, which arm replaces, so the routine has to run before
    // any re-arming.
    const std::vector<Cell>& cells = tool.toolPoints;
    if (const auto* routine = std::get_if<OneCellTool>(&tool.toolRoutine))
        (*routine)(cells[0]);
    else
        std::get<TwoCellTool>(tool.toolRoutine)(cells[0], cells[1]);

    // Arming the same item again restores its clicks and empties its cells, ready for another use.
    if (modes.persistentToolsMode)
        arm(tool.toolMenuItem);
    // The item is still there whether or not the tool was armed again, so it tells which tool has
    // just run.
    if (tool.toolMenuItem == ui.lettersItem)
        showLettersCursor();
    else
        addSprites();
    setStatus();
    // Inserting or deleting a line changes the level's size, so the scroll offsets may need to
    // come back inside. This also repaints the window.
    levConstrain();
}

} // namespace

void mToolsXSel(MenuItem item) {
    if (tool.armed()) {
        endPasteModes();
        // Cancel goes through the same arming as the others; its entry has no clicks and no
        // routine, which leaves nothing armed.
        if (item == tool.toolMenuItem)
            item = ui.cancelItem;
    }
    if (!levelIsShown())
        return;

    arm(item);
    refreshPointer();
    showStatus();
}

Cell previewTool(Cell pointer) {
    // Only Paste Block snaps. The snapped cell is both drawn and returned, so the click lands
    // where the preview stood.
    const bool snaps = tool.toolMenuItem == ui.pasteBlockItem && modes.snapPasteMode;
    const Cell cell = snaps ? snapped(pointer) : pointer;
    entryOf(tool.toolMenuItem).preview(cell);
    return cell;
}

void takeToolCell(Cell cell) {
    // The first cell may come from a larger level that was current a moment ago.
    if (!tool.toolPoints.empty() && !currentLevel().cells().contains(tool.toolPoints.front())) {
        // Starts the tool afresh and uses up this click: the cell is previewed but not taken as
        // the new first one.
        arm(tool.toolMenuItem);
        previewTool(cell);
        return;
    }
    tool.toolPoints.push_back(cell);
    // Rectangle goes from 2 to 1 at its first click and runs at its second, when the count reaches
    // 0.
    if (--tool.toolClicksLeft == 0)
        runTool();
}

// Goes through the whole table so that an earlier tool loses its mark. The item alone would not
// do, since it stays in place after a tool has run.
void markArmedTool() {
    for (const ToolEntry& entry : toolTable)
        entry.item.setCheck(tool.armed() && entry.item == tool.toolMenuItem);
}

} // namespace gravelop

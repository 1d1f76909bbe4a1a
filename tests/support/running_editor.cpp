// Starts the editor, and puts its program-wide state back afterwards.
#include "support/running_editor.h"

#include "core/modes.h"
#include "core/state.h"
#include "core/ui.h"
#include "shell/start_up.h"
#include "support/desktop.h"
#include "support/scripted_prompts.h"

#include <cstring>

namespace gravelop {
namespace {

// Assigns a freshly made value to each argument in turn, so every record needs a default
// constructor.
template <typename... Records>
void reset(Records&... records) {
    ((records = Records{}), ...);
}

} // namespace

RunningEditor::RunningEditor() {
    // The episode files are already written by now, because members are initialised before the
    // constructor's body runs.
    startUp(application_);
    desktop::settle();
}

RunningEditor::~RunningEditor() {
    // This happens while application_ still exists, since members are destroyed after the
    // destructor's body. Program-wide state that is not listed here would carry over into the next
    // test.
    reset(documents, episodes, modes, brush, tool, typing, view, layers, status, mouse,
          spriteChoices, ui, prompts);
}

void RunningEditor::openFiles(const std::vector<fs::path>& files) {
    // Scripts two dialogs: the first gets the levels, and a second, if it comes, gets the tile
    // bitmap.
    prompts.files = {files, {tileBitmap}};
    desktop::choose("File", "Open...");
    // Drops an unused bitmap answer, which a later file dialog would otherwise receive.
    prompts.files.clear();
}

fs::path RunningEditor::open(const Plane& tiles, const Plane& sprites, const std::string& name) {
    fs::path file = writeLevel(folder / name, tiles, sprites);
    openFiles({file});
    return file;
}

fs::path RunningEditor::open(const Plane& tiles, const std::string& name) {
    return open(tiles, makePlane(tiles.width, tiles.height), name);
}

fs::path RunningEditor::openSky(int width, int height, const std::string& name) {
    return open(makePlane(width, height, skyTile), name);
}

bool imageMatchesPlane(const LevelDocument& level) {
    const Plane& tiles = level.tilePlane;
    if (level.image.size() != Size{tiles.width * 16, tiles.height * 16})
        return false;
    std::vector<Colour> expected(level.image.size().width);
    std::vector<Colour> actual(expected.size());
    for (int y = 0; y < level.image.size().height; ++y) {
        // The expected row changes only at the top of a cell, so it is built once for 16 pixel
        // rows. Cells count from 1: the pixel at x 32, y 16 belongs to row 2, column 3.
        if (y % 16 == 0)
            for (int x = 0; x < std::ssize(expected); x += 16)
                std::fill_n(&expected[x], 16, tileColour(tiles[{y / 16 + 1, x / 16 + 1}]));
        level.image.readRow({0, y}, actual);
        if (std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(Colour)) != 0)
            return false;
    }
    return true;
}

} // namespace gravelop

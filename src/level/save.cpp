// Saves the current level.
#include "level/save.h"

#include "core/documents.h"
#include "core/messages.h"
#include "level/level_file.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

// Writes the current level and, only after that has worked, takes over the file name, renames its
// menu item and clears the modified flag. A failed write returns first, so the level keeps its
// former name. Save turns to Save As for a level without a file and skips one that is unmodified.
void saveFile(const std::filesystem::path& file) {
    LevelDocument& level = currentLevel();
    if (const auto error = writeLevelFile(file, level.tilePlane, level.spritePlane)) {
        showError(fileFailure(file, "saved", *error));
        return;
    }
    level.fileName = file;
    level.menuItem.setText(plainCaption(file.string()));
    level.modified = false;
    showStatus();
    showMessage(MessageKind::information, "The level has been saved to " + inQuotes(file) + ".");
}

} // namespace

void mFileSaveSel() {
    const LevelDocument& level = currentLevel();
    if (!level.hasFile())
        mFileSaveAsSel();
    else if (level.modified)
        saveFile(level.fileName);
}

void mFileSaveAsSel() {
    // Without a chosen file nothing is written or changed.
    if (const auto file = getSaveFileName({{"All files", "*.*"}}))
        saveFile(*file);
}

} // namespace gravelop

// Closes levels.
#include "level/close.h"

#include "core/messages.h"
#include "level/document_list.h"
#include "level/save.h"

namespace gravelop {
namespace {

/// Whether the current level is saved, or the user has given its changes up.
bool mayClose() {
    const LevelDocument& level = currentLevel();
    if (!level.modified)
        return true;
    const Answer answer = showMessage(
        MessageKind::question, inQuotes(level.fileName) + " has been modified. Save it now?");
    if (answer == Answer::yes)
        mFileSaveSel();
    return answer == Answer::no || !level.modified;
}

} // namespace

void mFileCloseSel() {
    if (!mayClose())
        return;
    removeCurrentLevel();
    showCurrentLevel();
}

bool mainClose() {
    while (levelIsOpen()) {
        if (currentLevel().modified)
            showCurrentLevel(); // the user should see what the question is about
        if (!mayClose()) {
            showCurrentLevel();
            return false;
        }
        removeCurrentLevel();
    }
    return true;
}

} // namespace gravelop

// Opens level files.
#include "level/open.h"

#include "core/messages.h"
#include "episode/loading.h"
#include "level/document_list.h"
#include "level/level_file.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

namespace fs = std::filesystem;

// Asks for level files and opens them one after another in the order of their paths. The end of
// each name gives the episode, needEpisode has to agree to it, and only then are the planes read
// and handed to finishOpen. A file with a bad name or unreadable content is refused with a message
// and the loop goes on, whereas a failed needEpisode ends it.
std::vector<fs::path> chooseLevelFiles() {
    std::vector<fs::path> files = getOpenFileNames({
        {"Keen 1,2,3 level files (level??.ck?)", "level??.ck?"},
        {"Keen 1 level files (level??.ck1)", "level??.ck1"},
        {"Keen 2 level files (level??.ck2)", "level??.ck2"},
        {"Keen 3 level files (level??.ck3)", "level??.ck3"},
    });
    // Compares whole paths as text, so level01.ck1 opens before level02.ck1 whatever order the
    // dialog returns.
    std::ranges::sort(files, {}, [](const fs::path& file) { return file.string(); });
    return files;
}

/// The file itself does not say which episode it belongs to; the end of its name does.
Result<int> episodeOf(const fs::path& file) {
    // For level05.ck2 this is '2' - '0' = 2. Any other last character lands outside 1 to
    // episodeCount. back() needs a name that is not empty.
    const int episode = file.string().back() - '0';
    if (episode < 1 || episode > episodeCount)
        return Error{"Its name must end in the episode: 1, 2 or 3."};
    return episode;
}

void refuse(const fs::path& file, const Error& error) {
    showStatus();
    showError(fileFailure(file, "opened", error));
}

void openLevel(const fs::path& file, int episode) {
    showBusy("Loading Level  ----  " + file.string());
    Result<LevelPlanes> planes = readLevelFile(file);
    if (!planes) {
        refuse(file, planes.error());
        return;
    }
    // The planes are moved, not copied, so `planes` must not be read after this.
    finishOpen({.episode = episode,
                .fileName = file,
                .tilePlane = std::move(planes->tilePlane),
                .spritePlane = std::move(planes->spritePlane)});
}

} // namespace

void mFileOpenSel() {
    // Shared by all the files of one command, so that what is missing is reported together after
    // the loop.
    MissingSprites missing;
    for (const fs::path& file : chooseLevelFiles()) {
        const Result<int> episode = episodeOf(file);
        if (!episode)
            refuse(file, episode.error());
        else if (needEpisode(file.parent_path(), *episode, missing))
            openLevel(file, *episode);
        else
            break;
    }
    reportMissingSprites(missing);
}

} // namespace gravelop

// The whole editor, started afresh as `main` starts it, with the test episode in a folder.
#pragma once

#include "core/cell.h"
#include "core/documents.h"
#include "support/test_files.h"
#include "toolkit/application.h"

namespace gravelop {

class RunningEditor {
public:
    RunningEditor();
    ~RunningEditor();

    /// File > Open, with the episode's tile bitmap chosen if that is asked for.
    void openFiles(const std::vector<fs::path>& files);

    /// Writes a level with these planes into the folder and opens it.
    fs::path open(const Plane& tiles, const Plane& sprites,
                  const std::string& name = "level01.ck1");
    fs::path open(const Plane& tiles, const std::string& name = "level01.ck1");
    fs::path openSky(int width, int height, const std::string& name = "level01.ck1");

    const TestFolder folder;
    const fs::path tileBitmap = writeEpisode(folder.path(), 1);

private:
    Application application_;
};

/// Whether each pixel of the level's image has the colour of its cell's tile.
bool imageMatchesPlane(const LevelDocument& level);

} // namespace gravelop

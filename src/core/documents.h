// The open documents: the tile palette of each episode, and the levels.
#pragma once

#include "core/episode_data.h"
#include "core/plane.h"
#include "core/tiles.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"

#include <array>
#include <filesystem>
#include <list>

namespace gravelop {

/// A level, or a palette. A palette has no planes and no menu item; its image is the episode's
/// tile bitmap, once loaded, and its file name is that of the bitmap last chosen.
struct LevelDocument {
    int episode = 1;
    std::filesystem::path fileName; // a full path, or just a title until the level is saved
    Plane tilePlane;
    Plane spritePlane;
    int scrollX = 0; // unzoomed pixels
    int scrollY = 0;
    Picture image;
    MenuItem menuItem;
    bool modified = false;

    bool isPalette() const { return tilePlane.words.empty(); }
    bool hasFile() const { return fileName.is_absolute(); }
    int width() const { return isPalette() ? tilesPerRow : tilePlane.width; }
    int height() const { return isPalette() ? paletteRows : tilePlane.height; }
    CellRange cells() const { return {firstCell, {height(), width()}}; }
    Size pixelSize() const { return areaOf(cells()).size(); }
};

struct DocumentList {
    std::array<LevelDocument, episodeCount> palettes{
        {{.episode = 1}, {.episode = 2}, {.episode = 3}}};
    std::list<LevelDocument> levels; // in the order of opening

    // Both are null while no level is open.
    LevelDocument* curLev = nullptr;  // the level being edited
    LevelDocument* viewLev = nullptr; // the document shown: that level, or its palette
};

inline DocumentList documents;

inline LevelDocument& paletteOf(int episode) {
    return documents.palettes.at(episode - 1);
}

inline bool levelIsOpen() {
    return documents.curLev != nullptr;
}

inline bool levelIsShown() {
    return levelIsOpen() && !documents.viewLev->isPalette();
}

// The next three need an open level.

inline LevelDocument& currentLevel() {
    return *documents.curLev;
}

inline LevelDocument& shownDocument() {
    return *documents.viewLev;
}

inline const EpisodeData& currentEpisode() {
    return episodeData(currentLevel().episode);
}

/// The place of the current level in the list of levels.
inline std::list<LevelDocument>::iterator currentPlace() {
    return std::ranges::find_if(
        documents.levels, [](const LevelDocument& level) { return &level == documents.curLev; });
}

} // namespace gravelop

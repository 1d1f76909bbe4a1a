// Finds and loads the files of an episode.
#include "episode/loading.h"

#include "core/documents.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text.h"
#include "episode/script.h"
#include "episode/sprite_picture.h"
#include "toolkit/files.h"
#include "view/status_strip.h"

namespace gravelop {
namespace {

namespace fs = std::filesystem;

// Loads an episode in a fixed order: the user's choice of tile bitmap, the script, the tile bitmap
// itself, then the sprites. The choice comes first because its folder is where the script and
// sprites are looked for. A failure in the first three ends the load, while a sprite that fails is
// replaced by a placeholder and noted for reportMissingSprites.
fs::path graphicsDir(int episode) {
    return paletteOf(episode).fileName.parent_path();
}

bool chooseTileBitmap(int episode) {
    const std::string digit = std::to_string(episode);
    const std::string pattern = digit + "til00??.bmp";
    const std::optional<fs::path> chosen =
        getOpenFileName({{"Keen " + digit + " tile bitmaps (" + pattern + ")", pattern}});
    if (chosen)
        paletteOf(episode).fileName = *chosen;
    return chosen.has_value();
}

/// Takes the first script that can be read. No paragraphs if there is none at all.
Result<std::vector<Paragraph>> parseFrom(const fs::path& levelDir, int episode) {
    std::optional<Error> refusal;
    // The folder of the tile bitmap wins over that of the level, and both over the program's own.
    for (const fs::path& folder : {graphicsDir(episode), levelDir, programDir}) {
        const fs::path file = matchCase(folder / scriptName(episode));
        const Result<std::string> text = readFile(file);
        if (text)
            return splitScript(*text);
        // Only a script that exists but cannot be read is an error, and the first such is kept.
        // The search goes on, and a readable script in a later folder makes the error moot.
        if (std::error_code ignored; !refusal && fs::exists(file, ignored))
            refusal = Error{fileFailure(file, "loaded", text.error())};
    }
    if (refusal)
        return *refusal;
    return std::vector<Paragraph>{};
}

Picture loadSprite(int episode, ScriptNumber pictureNumber, MissingSprites& missing) {
    // Episode 1 and picture 7 give 1spr0007.bmp.
    const std::string name =
        std::to_string(episode) + "spr" + padded(pictureNumber, 4, '0') + ".bmp";
    const fs::path file = matchCase(graphicsDir(episode) / name);
    const Result<Picture> bitmap = Picture::loadBmp(file);
    if (bitmap)
        return cutOutSprite(*bitmap);
    // Several script lines can name the same picture; its file is listed once.
    if (std::ranges::find(missing, file, &MissingSprite::file) == missing.end())
        missing.push_back({file, bitmap.error()});
    return placeholderSprite();
}

EpisodeData makeEpisodeData(int episode, Script script, MissingSprites& missing) {
    EpisodeData data{.borderTiles = script.borderTiles,
                     .statCategories = std::move(script.statCategories),
                     .tileGroups = std::move(script.tileGroups)};
    for (const SpriteLine& sprite : script.sprites) {
        // Loaded afresh for each line, even for a number met before, because the line's markers
        // are drawn into the picture. Names and pictures are added in step, so one index serves
        // both lists.
        Picture picture = loadSprite(episode, sprite.pictureNumber, missing);
        drawMarkers(picture, sprite.markers);
        data.spriteNames.push_back(sprite.name);
        data.spritePictures.push_back(std::move(picture));
    }
    return data;
}

} // namespace

std::string scriptName(int episode) {
    return "epis" + std::to_string(episode) + "dat.txt";
}

bool loadImages(const fs::path& levelDir, int episode, TileBitmap bitmap, MissingSprites& missing) {
    const auto giveUp = [] {
        showStatus(); // a busy message left standing would look like a hang
        return false;
    };
    if (bitmap == TileBitmap::ask && !chooseTileBitmap(episode))
        return giveUp();
    const Result<std::vector<Paragraph>> paragraphs = parseFrom(levelDir, episode);
    Result<Script> script = paragraphs ? readScript(*paragraphs) : paragraphs.error();
    if (!script) {
        showError(script.error().reason);
        return giveUp();
    }
    LevelDocument& palette = paletteOf(episode);
    Result<Picture> tiles = Picture::loadBmp(matchCase(palette.fileName));
    if (!tiles) {
        showError(fileFailure(palette.fileName, "loaded", tiles.error()));
        return giveUp();
    }
    // Image and episode data are replaced only now that script and bitmap have both been read, so
    // a failed reload keeps the old ones.
    palette.image = std::move(*tiles);
    episodeData(episode) = makeEpisodeData(episode, std::move(*script), missing);
    return true;
}

bool needEpisode(const fs::path& levelDir, int episode, MissingSprites& missing) {
    // loadImages sets the image and the episode data together, so an image that is not empty
    // stands for both.
    const bool loaded = !paletteOf(episode).image.bounds().empty();
    return loaded || loadImages(levelDir, episode, TileBitmap::ask, missing);
}

void reportMissingSprites(const MissingSprites& missing) {
    if (missing.empty())
        return;
    const std::string count = missing.size() == 1
                                  ? "1 sprite bitmap is"
                                  : std::to_string(missing.size()) + " sprite bitmaps are";
    // One box serves for all: it gives the reason for the first file and the count of the whole
    // list.
    showError(fileFailure(missing.front().file, "loaded", missing.front().error) + "\n\nIn all, " +
              count + " shown as a crossed box.");
}

} // namespace gravelop

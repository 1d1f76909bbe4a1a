// Files for tests: a folder that cleans up after itself, bitmaps, and a whole small episode.
#pragma once

#include "core/plane.h"
#include "toolkit/colour.h"
#include "toolkit/geometry.h"

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>

namespace gravelop {

namespace fs = std::filesystem;

/// Its name has a blank and a letter beyond ASCII, as those of users do.
class TestFolder {
public:
    TestFolder();
    fs::path operator/(const fs::path& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    QTemporaryDir parent_;
    fs::path path_;
};

void writeFile(const fs::path& file, std::string_view bytes);
std::string contentOf(const fs::path& file);

/// Little-endian.
std::string bytesOf(std::initializer_list<unsigned> words);

/// With 4 or 8 bits a pixel, the picture must have no more colours than those can tell apart.
std::string bitmapFile(Size size, int bitsPerPixel, const std::function<Colour(Point)>& colourAt);

// The test episode. Each of its 260 tiles is one colour all over.

constexpr Word frameTile = 7;
constexpr Word groundTile = 100; // the first of 16 variants, which join the frame too
constexpr Word beamTile = 120;   // the first of 4, which join east and west
constexpr Word testTileCount = 260;
constexpr Colour spriteColour = rgb(9, 99, 199);
constexpr Colour spriteBackground = rgb(204, 255, 204);

extern const std::string testScript;

/// `shade` tells one edition of the tile bitmap from another.
constexpr Colour tileColour(Word tile, std::uint8_t shade = 50) {
    return tile < testTileCount ? rgb(tile % 256, 20 + tile / 256, shade) : black;
}

fs::path writeTileBitmap(const fs::path& file, std::uint8_t shade = 50);

/// Returns the path of its tile bitmap.
fs::path writeEpisode(const fs::path& folder, int episode);

fs::path writeLevel(const fs::path& file, const Plane& tiles, const Plane& sprites);

} // namespace gravelop

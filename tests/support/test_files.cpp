// Writes the files that tests work on.
#include "support/test_files.h"

#include "level/level_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gravelop {
namespace {

// Four bytes, lowest first: 40 becomes 28 00 00 00 in hexadecimal. Bits above the 32nd are lost.
std::string dword(std::size_t value) {
    return bytesOf({static_cast<unsigned>(value & 0xFFFF), static_cast<unsigned>(value >> 16)});
}

/// Only the top-left pixel of the sprite is background. The right half must not show.
std::string spriteBitmap(Size size, int bitsPerPixel) {
    return bitmapFile({2 * size.width, size.height}, bitsPerPixel, [=](Point at) {
        if (at.x >= size.width)
            return rgb(255, 255, 255);
        return at == Point{} ? spriteBackground : spriteColour;
    });
}

} // namespace

// Several tests rely on the overlaps here: tile 21 is under both Gem and Coin, and sprite 3 has
// two names. A change to names, numbers or points also changes the expected menus and statistics.
const std::string testScript = R"(7

Short 1
Tall 2
Q&A 3 +0242
The_Player 3

Gem 20 21 = 500 Points
Key 22 = Keys
Coin 21 23 = 100 Points
Ice 24
Unseen 25 = Nothing

100 - 115 7
*48 120 - 123
)";

// The folder name has a space and a letter outside ASCII, so every path in the tests carries both.
// path_ is made from parent_, which must therefore be declared before it.
TestFolder::TestFolder() : path_(fs::path(parent_.path().toStdString()) / "my mäps") {
    fs::create_directory(path_);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends and bytes as given. An existing file is replaced, and the stream
    // is closed at the end of the statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    // A file that is missing or empty gives an empty string.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

std::string bytesOf(std::initializer_list<unsigned> words) {
    std::string bytes;
    // The low byte goes first, so 0x0102 is written as 02 01.
    for (const unsigned word : words)
        bytes += {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
    return bytes;
}

std::string bitmapFile(Size size, int bitsPerPixel, const std::function<Colour(Point)>& colourAt) {
    std::vector<Colour> palette;
    // Gives a colour's place in the palette and adds it on first sight. The caller must stay
    // within 16 colours at 4 bits and 256 at 8.
    const auto indexOf = [&](Colour colour) {
        if (std::ranges::find(palette, colour) == palette.end())
            palette.push_back(colour);
        return static_cast<char>(std::ranges::find(palette, colour) - palette.begin());
    };
    std::string pixels;
    // Bitmap files store the bottom row first. The pixels are made before the header, because the
    // palette is complete only after the last one.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            const Colour colour = colourAt({x, y});
            // At 24 bits the three low bytes of the colour are written. At 4 bits two pixels share
            // a byte: an even x starts it with the high half, and the next x fills in the low
            // half.
            if (bitsPerPixel == 24)
                pixels += dword(static_cast<std::uint32_t>(colour)).substr(0, 3);
            else if (bitsPerPixel == 8)
                pixels += indexOf(colour);
            else if (x % 2 == 0)
                pixels += static_cast<char>(indexOf(colour) << 4);
            else
                pixels.back() = static_cast<char>(pixels.back() | indexOf(colour));
        }
        // Pads the row to a multiple of four bytes, as the format demands. Earlier rows are
        // already padded, so the total size can be rounded: 3 bytes become 4, and 7 become 8.
        pixels.resize((pixels.size() + 3) / 4 * 4);
    }

    // The 16 zero bytes cover four fields, among them the compression, where zero means none. The
    // palette size is 0 at 24 bits.
    std::string info = dword(40) + dword(size.width) + dword(size.height) +
                       bytesOf({1, static_cast<unsigned>(bitsPerPixel)}) + std::string(16, '\0') +
                       dword(palette.size()) + dword(0);
    for (const Colour colour : palette)
        info += dword(static_cast<std::uint32_t>(colour) & 0xFFFFFF);
    // The file header takes 14 bytes: "BM" and three dwords. Without a palette the pixels start at
    // 14 + 40 = 54.
    const std::size_t start = 14 + info.size();
    return "BM" + dword(start + pixels.size()) + dword(0) + dword(start) + info + pixels;
}

fs::path writeTileBitmap(const fs::path& file, std::uint8_t shade) {
    // The tiles stand 13 to a row, so the pixel at x 32, y 16 belongs to tile 1 * 13 + 2 = 15. The
    // division rounds down, so the tile count should fill whole rows.
    writeFile(file, bitmapFile({13 * 16, testTileCount / 13 * 16}, 24, [=](Point at) {
                  return tileColour(at.y / 16 * 13 + at.x / 16, shade);
              }));
    return file;
}

fs::path writeEpisode(const fs::path& folder, int episode) {
    const std::string digit = std::to_string(episode);
    writeFile(folder / ("EPIS" + digit + "DAT.TXT"), testScript);
    // The three sprites differ in colour depth and in the case of their names, so finding them on
    // a case-sensitive file system takes a search that ignores case.
    writeFile(folder / (digit + "spr0001.bmp"), spriteBitmap({16, 10}, 4));
    writeFile(folder / (digit + "SPR0002.BMP"), spriteBitmap({24, 20}, 8));
    writeFile(folder / (digit + "Spr0003.bmp"), spriteBitmap({16, 16}, 24));
    return writeTileBitmap(folder / (digit + "TIL0000.BMP"));
}

fs::path writeLevel(const fs::path& file, const Plane& tiles, const Plane& sprites) {
    // The planes must be ones that encodeLevel can encode, since its result is used unchecked.
    writeFile(file, *encodeLevel(tiles, sprites));
    return file;
}

} // namespace gravelop

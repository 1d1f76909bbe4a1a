// Decodes and encodes level files.
#include "level/level_file.h"

#include "core/level_shape.h"
#include "toolkit/files.h"

#include <algorithm>
#include <array>

namespace gravelop {
namespace {

// Converts between the bytes of a level file and its two planes. Decoding takes the plain header
// off the front, expands the runs behind it into one vector of words and copies the planes out of
// that. Encoding builds the same vector, writes the size and the header as they are, and then the
// words as runs. The reading helpers shorten the view they are given, so they must be called in
// file order. `readLevelFile` and `writeLevelFile` add only the disk access.
constexpr std::size_t bytesPerWord = 2;
constexpr std::size_t sizeFieldBytes = 4;

constexpr std::size_t headerWords = 8;
constexpr std::size_t widthField = 0;
constexpr std::size_t heightField = 1;
constexpr std::size_t planeCountField = 2;
constexpr std::size_t planeBytesField = 7;
using Header = std::array<Word, headerWords>;

constexpr std::size_t reservedWords = 8;
constexpr std::size_t planeAlignment = 8;

/// Followed by a count and a value, it stands for so many of that value.
constexpr Word runTag = 0xFEFE;
constexpr std::size_t taggedRunWords = 3;

// Rounds up to a whole number of eights: 10 cells take 16 words, while 16 cells take 16.
constexpr std::size_t planeWords(std::size_t cells) {
    return (cells + planeAlignment - 1) / planeAlignment * planeAlignment;
}

/// Takes the next word off the bytes.
std::optional<Word> getw(std::string_view& bytes) {
    if (bytes.size() < bytesPerWord)
        return std::nullopt;
    // Without the unsigned casts, a byte from 0x80 up could turn negative and spoil the other
    // half. The low byte comes first: 0x34 0x12 reads as 0x1234.
    const auto low = static_cast<unsigned char>(bytes[0]);
    const auto high = static_cast<unsigned char>(bytes[1]);
    bytes.remove_prefix(bytesPerWord);
    return static_cast<Word>(low | high << 8);
}

void putw(std::string& bytes, Word word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

/// Takes the size field and the header off the bytes.
std::optional<Header> takeHeader(std::string_view& bytes) {
    // These 20 bytes are all that the function takes, so `getw` below cannot come back empty. The
    // size field is skipped unread.
    if (bytes.size() < sizeFieldBytes + headerWords * bytesPerWord)
        return std::nullopt;
    bytes.remove_prefix(sizeFieldBytes);
    Header header{};
    for (Word& field : header)
        field = *getw(bytes);
    return header;
}

/// The first `wanted` words of the stream; none if it ends before them.
std::optional<std::vector<Word>> expandRuns(std::string_view stream, std::size_t wanted) {
    std::vector<Word> words;
    while (words.size() < wanted) {
        // A word without a tag is a run of one.
        std::optional<Word> count = 1;
        std::optional<Word> value = getw(stream);
        if (value == runTag) {
            count = getw(stream);
            value = getw(stream);
        }
        // Also catches a stream that ends in the middle of a tagged run. A count of 0 is accepted
        // and adds nothing.
        if (!count || !value)
            return std::nullopt;
        // A run that goes on past the wanted words is cut there, so a large count cannot make the
        // vector grow beyond them.
        words.resize(std::min(words.size() + *count, wanted), *value);
    }
    return words;
}

void putRuns(std::string& bytes, const std::vector<Word>& words) {
    for (auto run = words.begin(); run != words.end();) {
        const Word value = *run;
        // The run covers at least the word at `run`, so the outer loop always moves on. Four 7s
        // are written as tag, 4, 7, which saves a word; three 7s would save nothing and are
        // written plainly.
        const auto end = std::find_if(run, words.end(), [=](Word word) { return word != value; });
        const auto count = static_cast<Word>(end - run);
        // The game reads a lone 0xFEFE as a tag, so even a run of one is written tagged.
        if (count > taggedRunWords || value == runTag) {
            for (const Word word : {runTag, count, value})
                putw(bytes, word);
        } else {
            std::for_each(run, end, [&](Word word) { putw(bytes, word); });
        }
        run = end;
    }
}

} // namespace

Result<LevelPlanes> decodeLevel(std::string_view bytes) {
    const std::optional<Header> header = takeHeader(bytes);
    if (!header)
        return Error{"The file is too short to be a level."};
    const Word width = (*header)[widthField];
    const Word height = (*header)[heightField];
    const std::size_t cells = std::size_t{width} * height;
    if (cells == 0)
        return Error{"Its width or height is 0."};
    // Must come before the runs are expanded, because the cell count decides how much memory they
    // may take.
    if (cells > maxCells)
        return Error{tooManyCells()};

    // Some editors leave the padding out, and say so in the size of a plane.
    const bool unpadded = (*header)[planeBytesField] == cells * bytesPerWord;
    // With 10 cells the sprite plane starts at word 24 if padded and at word 18 if not.
    const std::size_t spritesStart = reservedWords + (unpadded ? cells : planeWords(cells));
    // Asks for nothing behind the last sprite cell, so a file may lack the padding of its sprite
    // plane.
    const std::optional<std::vector<Word>> words = expandRuns(bytes, spritesStart + cells);
    if (!words)
        return Error{"The file ends before the level does."};

    const auto planeAt = [&](std::size_t start) {
        const Word* first = &(*words)[start];
        // Copies the cells only; the padding stays behind in `words`.
        return Plane{width, height, {first, first + cells}};
    };
    return LevelPlanes{planeAt(reservedWords), planeAt(spritesStart)};
}

Result<std::string> encodeLevel(const Plane& tilePlane, const Plane& spritePlane) {
    const std::size_t cells = tilePlane.words.size();
    if (cells > maxCells)
        return Error{tooManyCells()};

    std::vector<Word> words(reservedWords);
    for (const Plane* plane : {&tilePlane, &spritePlane}) {
        words.insert(words.end(), plane->words.begin(), plane->words.end());
        // The count comes from the tile plane but pads both, which works because the planes are of
        // one size.
        words.insert(words.end(), planeWords(cells) - cells, 0);
    }
    Header header{};
    header[widthField] = static_cast<Word>(tilePlane.width);
    header[heightField] = static_cast<Word>(tilePlane.height);
    header[planeCountField] = 2;
    header[planeBytesField] = static_cast<Word>(planeWords(cells) * bytesPerWord);
    // Leaves out the size field itself. For 10 cells, 8 header words, 8 reserved words and twice
    // 16 plane words make 48 words, or 96 bytes.
    const std::size_t decodedBytes = (headerWords + words.size()) * bytesPerWord;

    std::string bytes;
    // The lower half goes first, so the two words form a little-endian dword.
    putw(bytes, static_cast<Word>(decodedBytes));
    putw(bytes, static_cast<Word>(decodedBytes >> 16));
    for (const Word field : header)
        putw(bytes, field);
    putRuns(bytes, words);
    return bytes;
}

Result<LevelPlanes> readLevelFile(const std::filesystem::path& path) {
    const Result<std::string> bytes = readFile(path);
    return bytes ? decodeLevel(*bytes) : bytes.error();
}

std::optional<Error> writeLevelFile(const std::filesystem::path& path, const Plane& tilePlane,
                                    const Plane& spritePlane) {
    // The level is encoded in full before the disk is touched, so an encoding error leaves the old
    // file alone.
    const Result<std::string> bytes = encodeLevel(tilePlane, spritePlane);
    return bytes ? replaceFile(path, *bytes) : bytes.error();
}

} // namespace gravelop

// Reads one tile group of an episode script.
#include "episode/tile_group_line.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <span>
#include <sstream>

namespace gravelop {
namespace {

/// Ranges are kept by their ends, since a script may name a billion numbers in one.
struct Range {
    ScriptNumber first;
    ScriptNumber last;
};

struct TileList {
    std::vector<Range> ranges;
    int strings = 0; // words that have no business among tile numbers

    /// In floating point, which neither this count nor a power of two can overflow.
    double wordCount() const {
        double count = strings;
        for (const Range& range : ranges)
            count += static_cast<double>(range.last - range.first + 1);
        return count;
    }
};

/// North, east, south and west for a line that names none.
std::optional<std::vector<int>> readDirections(const std::string* term) {
    if (!term)
        return std::vector{2, 4, 6, 8};
    if (!term->starts_with('*') || term->find_first_not_of("12345678", 1) != std::string::npos)
        return std::nullopt;
    std::vector<int> directions;
    for (const char digit : term->substr(1))
        directions.push_back(digit - '0');
    return directions;
}

/// None if a "-" does not stand between two rising numbers.
std::optional<TileList> readTileList(std::span<const ScriptWord> words) {
    TileList list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (const ScriptNumber* number = asNumber(words[i])) {
            list.ranges.push_back({*number, *number});
        } else if (*asString(words[i]) != "-") {
            ++list.strings;
        } else {
            const ScriptNumber* before = i > 0 ? asNumber(words[i - 1]) : nullptr;
            const ScriptNumber* after = ++i < words.size() ? asNumber(words[i]) : nullptr;
            if (!before || !after || *before >= *after)
                return std::nullopt;
            list.ranges.back().last = *after;
        }
    }
    return list;
}

/// None if a variant is too large for a plane. A larger link is harmless: no cell holds it.
std::optional<TileGroup> makeGroup(std::vector<int> directions, const TileList& list,
                                   double variantCount) {
    TileGroup group{.groupDirections = std::move(directions)};
    const auto lacksVariants = [&] {
        return static_cast<double>(group.variants.size()) < variantCount;
    };
    for (const Range& range : list.ranges) {
        for (auto tile = range.first; tile <= std::min<ScriptNumber>(range.last, maxWord); ++tile) {
            group.groupLinks.set(tile);
            if (lacksVariants()) {
                group.variants.push_back(static_cast<Word>(tile));
                group.members.set(tile);
            }
        }
        if (range.last > maxWord && lacksVariants())
            return std::nullopt;
    }
    return group;
}

Error tooFewTiles(std::size_t directionCount, double variantCount) {
    std::ostringstream message;
    message << "Expected at least 2^" << directionCount << "=" << std::fixed << std::setprecision(0)
            << variantCount << " tile numbers.";
    return {message.str()};
}

} // namespace

Result<TileGroup> readTileGroupLine(const ScriptLine& line) {
    const std::string* term = asString(line.front());
    const std::optional<std::vector<int>> directions = readDirections(term);
    if (!directions)
        return Error{"When first word is string, expected *directions number... ."};

    const std::optional<TileList> list = readTileList(std::span(line).subspan(term ? 1 : 0));
    if (!list)
        return Error{"Problem with number - number range."};

    const Error badTiles{term ? "When first word in string, expected *directions number... ."
                              : "Without *directions term, expected 16 or more numbers."};
    const double variantCount = std::exp2(directions->size());
    if (list->wordCount() < variantCount)
        return term ? tooFewTiles(directions->size(), variantCount) : badTiles;
    if (list->strings > 0)
        return badTiles;

    std::optional<TileGroup> group = makeGroup(*directions, *list, variantCount);
    if (!group)
        return badTiles;
    return std::move(*group);
}

} // namespace gravelop

// Counts what the current level holds and shows it in the statistics window.
#include "shell/statistics.h"

#include "core/documents.h"
#include "core/sprite_word.h"
#include "core/text.h"
#include "core/ui.h"

namespace gravelop {
namespace {

struct Tally {
    std::string_view name;
    std::int64_t amount = 0;
};

using Tallies = std::vector<Tally>;

struct TileStatistics {
    Tallies categories; // in the order of the script
    Tallies totals;     // in the order in which the level's cells first add to them
};

Tally& totalNamed(Tallies& totals, std::string_view name) {
    const auto found = std::ranges::find(totals, name, &Tally::name);
    return found != totals.end() ? *found : totals.emplace_back(Tally{name});
}

/// A tile that several categories list counts in the first of them.
TileStatistics countTiles(const Plane& tiles, const std::vector<StatCategory>& categories) {
    TileStatistics statistics;
    for (const StatCategory& category : categories)
        statistics.categories.push_back({category.statName});
    for (const Word tile : tiles.words) {
        const auto category = std::ranges::find_if(
            categories, [=](const StatCategory& each) { return each.statTiles[tile]; });
        if (category == categories.end())
            continue;
        ++statistics.categories[category - categories.begin()].amount;
        if (category->statValue != 0)
            totalNamed(statistics.totals, category->statGroup).amount += category->statValue;
    }
    return statistics;
}

/// The last sprite of the list, the player, is not counted.
Tallies countSprites(const Plane& sprites, const std::vector<std::string>& names) {
    Tallies counts;
    for (const std::string& name : names)
        counts.push_back({name});
    for (const Word word : sprites.words)
        if (word != noSprite && word < names.size())
            ++counts[word - 1].amount;
    return counts;
}

void fill(const ListView& list, const Tallies& tallies) {
    constexpr int amountWidth = 6;
    list.eraseItems();
    for (const auto& [name, amount] : tallies)
        if (amount != 0)
            list.addLVItem({std::string(name), padded(amount, amountWidth, ' ')});
}

std::string describe(const LevelDocument& level) {
    return ": " + level.fileName.string() + "\n: " + paletteOf(level.episode).fileName.string() +
           "\n: " + std::to_string(level.width()) + "\n: " + std::to_string(level.height());
}

} // namespace

void mViewStatsSel() {
    if (!levelIsOpen())
        return;
    const LevelDocument& level = currentLevel();
    const TileStatistics tiles = countTiles(level.tilePlane, currentEpisode().statCategories);
    ui.statsValues.setText(describe(level));
    fill(ui.statsItemList, tiles.categories);
    fill(ui.statsCategoryList, tiles.totals);
    fill(ui.statsSpriteList, countSprites(level.spritePlane, currentEpisode().spriteNames));
    ui.statsWindow.openWindow();
}

} // namespace gravelop

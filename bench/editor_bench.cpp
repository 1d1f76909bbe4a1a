// Times the real handlers, status strip and repaint included, on the largest level in the default
// window unless a row names another. The column M gives each time as a multiple of one plain copy
// of a layer of that level.
#include "core/modes.h"
#include "core/state.h"
#include "level/close.h"
#include "level/document_list.h"
#include "shell/keyboard_map.h"
#include "support/desktop.h"
#include "support/running_editor.h"
#include "view/mouse.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

namespace gravelop {
namespace {

using benchmark::State;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Drives a running editor through its own mouse, key and file handlers and times the steps by
// hand. A benchmark opens a level, sets up brush, zoom or tool, and hands measure a step that has
// real work to do each time, undoing or alternating its effect where a repeat would find nothing
// left to change. The largest level has 180 × 182 = 32760 cells, exactly maxCells.
constexpr Size largest{180, 182};
constexpr Size ordinary{60, 40};
constexpr int spriteCount = 200;
constexpr Word searchedTile = 5;

/// The median of many copies, in seconds.
double measureM() {
    const std::size_t bytes = sizeof(Colour) * largest.width * tileSize * largest.height * tileSize;
    const std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes);
    std::vector<double> times;
    for (int run = 0; run < 101; ++run) {
        const Clock::time_point start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        times.push_back(Seconds(Clock::now() - start).count());
    }
    // Of the 101 sorted times, index 50 has as many below it as above, so a few disturbed copies
    // do not shift the result.
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Measured during start-up, before main runs, because both main and measure read it.
const double m = measureM();

/// Runs `step` with 0, 1, 2 and so on, and `untimed` after each.
void measure(
    State& state, const std::function<void(int)>& step,
    const std::function<void()>& untimed = [] {}) {
    int count = 0;
    Seconds total{};
    while (state.KeepRunning()) {
        const Clock::time_point start = Clock::now();
        step(count++);
        const Seconds taken = Clock::now() - start;
        // With UseManualTime the library takes this figure instead of its own clock, which keeps
        // the work of untimed out of the result.
        state.SetIterationTime(taken.count());
        total += taken;
        untimed();
    }
    // Mean time of a step over that of a copy: 6 ms against 2 ms gives M = 3.
    state.counters["M"] = total.count() / count / m;
}

/// A tenth of its cells hold `searchedTile`, the others tiles of all kinds.
fs::path openMixedLevel(RunningEditor& editor, Size size) {
    // The fixed seed gives every call the same level, as the library may run a benchmark function
    // several times to settle its iteration count.
    std::mt19937 random(1);
    Plane tiles = makePlane(size.width, size.height);
    Plane sprites = tiles;
    // The other tiles run from 10 to 249, so none of them is searchedTile by chance.
    for (Word& tile : tiles.words)
        tile = random() % 10 == 0 ? searchedTile : 10 + random() % 240;
    std::fill_n(sprites.words.begin(), spriteCount, 2);
    std::ranges::shuffle(sprites.words, random);
    return editor.open(tiles, sprites);
}

void pressKeys(std::string_view keys) {
    for (const char key : keys)
        anyKey({.key = keyOf(key)});
}

/// Another cell of the view at each step.
Point wandering(int step) {
    // Rows 3 to 27 and columns 3 to 47 lie within the frame of the 60 × 40 level too. Step 0 gives
    // row 3, column 3; step 46 gives row 4, column 4; step 1125 starts over.
    return centreOf({3 + step / 45 % 25, 3 + step % 45});
}

void stroke(State& state, Size size, std::string_view keys, Word tile,
            std::optional<Size> client = {}) {
    RunningEditor editor;
    if (client)
        desktop::resizeClient(*client);
    openMixedLevel(editor, size);
    pressKeys(keys);
    brush.curSprite = 2;
    measure(state, [&](int step) {
        const Point at = wandering(step);
        const Cell cell{at.y / tileSize + 1, at.x / tileSize + 1};
        // Once the steps come round again the cell may already hold tile, so the next number is
        // painted instead and the stroke still changes the cell.
        brush.currentTile() = currentLevel().tilePlane[cell] == tile ? tile + 1 : tile;
        levMouse({.at = at, .leftHeld = true});
        currentLevel().spritePlane[cell] = noSprite; // or the sprites would multiply
    });
}

void pan(State& state, Size size) {
    RunningEditor editor;
    openMixedLevel(editor, size);
    view.zoomIndex = static_cast<int>(state.range());
    state.SetLabel("zoom " + std::to_string(view.zoom()).substr(0, 4));
    measure(state, [](int step) {
        // The pointer moves a pixel left and up at each step. As the periods differ, it first
        // jumps back down at step 149 and back right at step 150.
        levMouse({.at = {400 - step % 150, 300 - step % 149}, .shift = true});
    });
}

void hover(State& state, std::string_view keys) {
    RunningEditor editor;
    openMixedLevel(editor, largest);
    brush.currentTile() = searchedTile;
    brush.copyBlock = makePlane(20, 20, groundTile);
    pressKeys(keys);
    // A tool that waits for two clicks gets its first here, so that the timed moves preview from
    // that cell to the pointer. Otherwise the pointer only moves, as a click could finish the
    // tool.
    levMouse({.at = wandering(0), .leftReleased = tool.toolClicksLeft == 2});
    measure(state, [](int step) { levMouse({.at = wandering(step)}); });
}

void switchTo(State& state) {
    RunningEditor editor;
    openMixedLevel(editor, largest);
    editor.openSky(20, 20, "level02.ck1");
    // The list keeps the order of opening: front is the large level, back the small one. Going
    // back untimed makes each timed step a real switch to the large one.
    measure(
        state, [](int) { switchLevel(documents.levels.front()); },
        [] { switchLevel(documents.levels.back()); });
}

void open(State& state) {
    RunningEditor editor;
    const fs::path file = openMixedLevel(editor, largest);
    mFileCloseSel();
    measure(
        state, [&](int) { editor.openFiles({file}); }, mFileCloseSel);
}

void floodAll(State& state) {
    RunningEditor editor;
    openMixedLevel(editor, largest);
    std::ranges::fill(currentLevel().tilePlane.words, skyTile);
    pressKeys("DF");
    measure(state, [](int step) {
        // Alternates tiles 0 and 1 over a level that starts as all sky, so each flood finds one
        // uniform area of a different tile to fill.
        brush.currentTile() = step % 2;
        levMouse({.at = wandering(0), .leftReleased = true});
    });
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(stroke, tiles, largest, "", 1)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(stroke, tiles_window_3840x2160, largest, "", 1, Size{3840, 2160})
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(stroke, tiles_60x40, ordinary, "", 1)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(stroke, sprites, largest, " ", 1)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(stroke, automagic, largest, "U", groundTile)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(pan, largest, largest)->DenseRange(1, zoomSteps.size())->Apply(inMilliseconds);
BENCHMARK_CAPTURE(pan, 60x40, ordinary)->DenseRange(1, zoomSteps.size())->Apply(inMilliseconds);
BENCHMARK_CAPTURE(hover, highlight, "X")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(hover, rectangle_preview, "R")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(hover, paste_preview, "P")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(hover, preview_with_grid_and_search, "GHR")->Apply(inMilliseconds);
BENCHMARK(switchTo)->Apply(inMilliseconds);
BENCHMARK(open)->Apply(inMilliseconds);
BENCHMARK(floodAll)->Apply(inMilliseconds);

} // namespace
} // namespace gravelop

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("M", std::to_string(gravelop::m * 1000) + " ms");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

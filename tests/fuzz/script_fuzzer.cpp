// Any bytes as an episode script: what the reader accepts, the editor can safely index.
#include "episode/script.h"

#include <cassert>

using namespace gravelop;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Result<Script> script = readScript(splitScript({data, size}));
    if (!script) {
        assert(script.error().reason.starts_with("Error in "));
        return 0;
    }
    assert(!script->sprites.empty());
    for (const TileGroup& group : script->tileGroups) {
        assert(group.variants.size() == std::size_t{1} << group.groupDirections.size());
        for (const int direction : group.groupDirections)
            assert(direction >= 1 && direction <= 8);
    }
    return 0;
}

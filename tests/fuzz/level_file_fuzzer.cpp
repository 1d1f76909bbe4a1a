// Any bytes as a level file: what the reader accepts, written and read again, is the same.
#include "level/level_file.h"

#include <cassert>

using namespace gravelop;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const Result<LevelPlanes> level = decodeLevel({data, size})) {
        const Result<std::string> bytes = encodeLevel(level->tilePlane, level->spritePlane);
        assert(*decodeLevel(*bytes) == *level);
    }
    return 0;
}

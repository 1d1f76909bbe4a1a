// The game's level file: a header and two planes of words, run-length coded.
//
//     dword    size in bytes of all that follows, once decoded
//     8 words  width, height, number of planes, four reserved, bytes per plane
//     then, run-length coded:
//     8 words  reserved
//     the tile plane and the sprite plane, each padded to a multiple of eight words
#pragma once

#include "core/plane.h"
#include "toolkit/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gravelop {

struct LevelPlanes {
    Plane tilePlane;
    Plane spritePlane;

    friend bool operator==(const LevelPlanes&, const LevelPlanes&) = default;
};

/// Checks no field but the width and the height. The levels of the game and its mods hold junk in
/// the others, and the game plays them all.
Result<LevelPlanes> decodeLevel(std::string_view bytes);

/// The planes must be of one size.
Result<std::string> encodeLevel(const Plane& tilePlane, const Plane& spritePlane);

Result<LevelPlanes> readLevelFile(const std::filesystem::path& path);

/// If it fails, a file that was there is still whole.
[[nodiscard]] std::optional<Error> writeLevelFile(const std::filesystem::path& path,
                                                  const Plane& tilePlane, const Plane& spritePlane);

} // namespace gravelop

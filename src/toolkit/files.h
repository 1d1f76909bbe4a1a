// Reading, replacing and finding files.
#pragma once

#include "toolkit/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gravelop {

/// Refuses all but regular files of at most 64 MB.
Result<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the file and then takes its place, so the old file stays whole if anything goes
/// wrong. Keeps its permissions, follows a link, and refuses a read-only file.
[[nodiscard]] std::optional<Error> replaceFile(const std::filesystem::path& path,
                                               std::string_view bytes);

/// The path with each name in the letter case that it has on disk. A name that is not there in
/// any case stays as it is.
std::filesystem::path matchCase(const std::filesystem::path& path);

} // namespace gravelop

// The editor's message boxes.
#pragma once

#include "toolkit/prompts.h"
#include "toolkit/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace gravelop {

// Gives message boxes the editor's title, and words a file failure so that the reason stands on
// its own line.
inline Answer showMessage(MessageKind kind, std::string_view text) {
    return messageBox(kind, "Gravelop", text);
}

inline void showError(std::string_view text) {
    showMessage(MessageKind::error, text);
}

inline std::string inQuotes(const std::filesystem::path& file) {
    return '"' + file.string() + '"';
}

/// `deed` is what failed: "opened", "saved", "loaded".
inline std::string fileFailure(const std::filesystem::path& file, const std::string& deed,
                               const Error& error) {
    // For x.bmp and "loaded" the first line reads "x.bmp" could not be loaded, with the name in
    // quotes.
    return inQuotes(file) + " could not be " + deed + ":\n" + error.reason;
}

} // namespace gravelop

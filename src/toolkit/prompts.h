// The questions that wait for an answer: message boxes and file dialogs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gravelop {

/// A question has the buttons Yes, No and Cancel; the others have OK.
enum class MessageKind { error, information, question };
enum class Answer { ok, yes, no, cancel };

Answer messageBox(MessageKind kind, std::string_view caption, std::string_view text);

/// The pattern may hold "?" and "*", and ignores letter case.
struct FileFilter {
    std::string description;
    std::string pattern;
};

// Each answers with full paths, or with none when it was cancelled.
std::optional<std::filesystem::path> getOpenFileName(const std::vector<FileFilter>& filters);
/// Lets through the typed name of a file that does not exist.
std::vector<std::filesystem::path> getOpenFileNames(const std::vector<FileFilter>& filters);
/// Asks before it answers with a file that exists.
std::optional<std::filesystem::path> getSaveFileName(const std::vector<FileFilter>& filters);

} // namespace gravelop

// The toolkit's prompts, answered from a script.
#include "support/scripted_prompts.h"

#include <stdexcept>

namespace gravelop {
namespace {

// Answers are used up in the order in which they were scripted. An empty script is left alone and
// gives the cancelled value.
template <typename T>
T takeFirst(std::deque<T>& script, T cancelled) {
    if (script.empty())
        return cancelled;
    T first = std::move(script.front());
    script.pop_front();
    return first;
}

} // namespace

Answer messageBox(MessageKind kind, std::string_view caption, std::string_view text) {
    // Checks the caption of every box here, so that tests need to compare only kind and text.
    if (caption != "Gravelop")
        throw std::logic_error("a message box has the caption " + std::string(caption));
    prompts.messages.push_back({kind, std::string(text)});
    // Only questions use up an answer; other boxes are simply acknowledged.
    return kind == MessageKind::question ? takeFirst(prompts.answers, Answer::cancel) : Answer::ok;
}

std::vector<std::filesystem::path> getOpenFileNames(const std::vector<FileFilter>& filters) {
    // Noted before the answer is taken, so cancelled dialogs are recorded too. At least one filter
    // is required.
    prompts.fileDialogs.push_back(filters.front().description);
    return takeFirst(prompts.files, {});
}

std::optional<std::filesystem::path> getOpenFileName(const std::vector<FileFilter>& filters) {
    // Uses up a whole scripted list, even though only its first file counts. An empty list means
    // cancelled.
    const std::vector<std::filesystem::path> files = getOpenFileNames(filters);
    return files.empty() ? std::nullopt : std::optional(files.front());
}

std::optional<std::filesystem::path> getSaveFileName(const std::vector<FileFilter>& filters) {
    // Saving draws on the same script as opening, so answers must be queued in the order of all
    // the dialogs.
    return getOpenFileName(filters);
}

} // namespace gravelop

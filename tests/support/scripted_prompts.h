// Stands in for the toolkit's message boxes and file dialogs, and answers them from a script.
#pragma once

#include "toolkit/prompts.h"

#include <deque>

namespace gravelop {

struct Message {
    MessageKind kind;
    std::string text;

    friend bool operator==(const Message&, const Message&) = default;
};

/// A prompt for which no answer is left is cancelled.
struct ScriptedPrompts {
    std::deque<std::vector<std::filesystem::path>> files;
    std::deque<Answer> answers;

    std::vector<Message> messages;
    std::vector<std::string> fileDialogs; // the description of the first filter of each
};

inline ScriptedPrompts prompts;

} // namespace gravelop

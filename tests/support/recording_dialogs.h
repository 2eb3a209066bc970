// Dialogs that answer every question with the empty text, in the French format, and keep the
// transcript of what they asked and told.
#pragma once

#include <string>
#include <vector>

#include "support/transcript.h"

namespace kalimbra::testing {

class RecordingDialogs : public ScriptedDialogs {
  public:
    RecordingDialogs() : ScriptedDialogs(std::vector<std::string>{}, FRENCH_FORMAT) {}

    /// The messages told so far, in order.
    std::vector<std::string> told() const { return messagesOf(transcript()); }
};

}  // namespace kalimbra::testing

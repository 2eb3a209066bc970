// A calculation's dialogue as every test writes it: one DialogLine per question asked or message
// told, in order, whether the calculation ran on scripted answers or through the real dialogs.
// In namespace kalimbra, beside DialogLine, so that gtest's `testing` stays unshadowed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/calculator_action.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {

using Transcript = std::vector<DialogLine>;

/// Readable transcripts in test failures: each line as its JSON line.
inline void PrintTo(const DialogLine& line, std::ostream* out) {
    *out << toJsonLine(line);
}

/// What `action` asks and tells when its questions get `answers` in turn, then the empty text.
inline Transcript transcriptOf(CalculatorAction action, std::vector<std::string> answers,
                               const NumberFormat& format) {
    ScriptedDialogs dialogs{std::move(answers), format};
    action(dialogs);
    return dialogs.transcript();
}

/// What `action` states it found when its questions get `answers` in turn, then the empty text.
inline std::optional<Outcome> outcomeOf(CalculatorAction action, std::vector<std::string> answers,
                                        const NumberFormat& format) {
    ScriptedDialogs dialogs{std::move(answers), format};
    action(dialogs);
    return dialogs.outcome();
}

/// The messages of a transcript, in order.
inline std::vector<std::string> messagesOf(const Transcript& transcript) {
    std::vector<std::string> messages;
    for (const DialogLine& line : transcript)
        if (line.kind == DialogLine::Kind::Tell) messages.push_back(line.text);
    return messages;
}

}  // namespace kalimbra

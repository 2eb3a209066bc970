// Dialogs answered from a script, recording a transcript: for tests and the dialogue tool.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_line.h"
#include "core/dialogs.h"

namespace kalimbra {

/// Answers each ask with the next scripted answer; once they run out, with the empty text.
class ScriptedDialogs : public Dialogs {
  public:
    /// Gives the next answer, or nothing once the script has ended.
    using AnswerSource = std::function<std::optional<std::string>()>;
    /// Sees each dialog as soon as it has happened.
    using LineObserver = std::function<void(const DialogLine&)>;

    ScriptedDialogs(std::vector<std::string> answers, NumberFormat format);
    ScriptedDialogs(AnswerSource answers, NumberFormat format, LineObserver observer);

    void tell(std::string_view text) override;
    const NumberFormat& numberFormat() const override { return format_; }
    void state(const Outcome& outcome) override { outcome_ = outcome; }
    const std::vector<DialogLine>& transcript() const { return transcript_; }
    /// The outcome the calculation stated last, if any.
    const std::optional<Outcome>& outcome() const { return outcome_; }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view shownTitle) override;

  private:
    void record(DialogLine line);

    AnswerSource answers_;
    NumberFormat format_;
    LineObserver observer_;
    std::vector<DialogLine> transcript_;
    std::optional<Outcome> outcome_;
};

/// One transcript line as JSON, for the dialogue tool.
std::string toJsonLine(const DialogLine& line);

/// `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace kalimbra

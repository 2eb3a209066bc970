// Runs a calculation on dialogs that answer from the record and stop where it differs.
#include "shell/replayed_outcome.h"

#include <cstddef>

#include "core/dialogs.h"
#include "shell/action_catalog.h"

namespace kalimbra {
namespace {

// Thrown through the calculation at the first dialog the record does not hold; the calculation
// catches only failures, so it ends there.
struct PartsFromRecord {};

class ReplayDialogs : public Dialogs {
  public:
    ReplayDialogs(const std::vector<DialogLine>& steps, const NumberFormat& format)
        : steps_(steps), format_(format) {}

    void tell(std::string_view text) override { expect(DialogLine::Kind::Tell, text); }
    const NumberFormat& numberFormat() const override { return format_; }
    void state(const Outcome& outcome) override { outcome_ = outcome; }

    /// The stated outcome, once every recorded step has been met.
    std::optional<Outcome> outcome() const {
        return next_ == steps_.size() ? outcome_ : std::nullopt;
    }

  protected:
    std::string askWithTitle(std::string_view prompt, std::string_view) override {
        return expect(DialogLine::Kind::Ask, prompt).answer;
    }

  private:
    const DialogLine& expect(DialogLine::Kind kind, std::string_view text) {
        if (next_ == steps_.size() || steps_[next_].kind != kind || steps_[next_].text != text)
            throw PartsFromRecord{};
        return steps_[next_++];
    }

    const std::vector<DialogLine>& steps_;
    const NumberFormat& format_;
    std::size_t next_ = 0;
    std::optional<Outcome> outcome_;
};

}  // namespace

std::optional<Outcome> replayedOutcome(std::string_view action,
                                       const std::vector<DialogLine>& steps,
                                       const NumberFormat& format) {
    const NamedAction* named = findAction(action);
    if (!named) return std::nullopt;
    ReplayDialogs dialogs{steps, format};
    try {
        named->run(dialogs);
    } catch (const PartsFromRecord&) {
        return std::nullopt;
    }
    return dialogs.outcome();
}

}  // namespace kalimbra

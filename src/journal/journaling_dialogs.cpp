// Forwards each dialog unchanged and notes it, in the order the user saw them.
#include "journal/journaling_dialogs.h"

namespace kalimbra {

JournalingDialogs::JournalingDialogs(Dialogs& shown, CalculationRecord started,
                                     MessageRecorded recorded)
    : shown_(shown), record_(std::move(started)), recorded_(std::move(recorded)) {}

void JournalingDialogs::tell(std::string_view text) {
    record_.steps.push_back(DialogLine::tell(std::string{text}));
    if (recorded_) recorded_(record_);
    shown_.tell(text);
}

void JournalingDialogs::state(const Outcome& outcome) {
    record_.outcome = outcome;
    shown_.state(outcome);
}

std::string JournalingDialogs::askWithTitle(std::string_view prompt, std::string_view shownTitle) {
    // The title is already the text to show; as a text value it shows exactly so.
    std::string answer = shown_.ask(prompt, Title::of(Value::text(std::string{shownTitle})));
    record_.steps.push_back(DialogLine::ask(std::string{prompt}, std::string{shownTitle}, answer));
    return answer;
}

}  // namespace kalimbra

// The last message of a record and its plain-text form.
#include "journal/calculation_record.h"

#include <algorithm>

namespace kalimbra {

std::string CalculationRecord::lastMessage() const {
    const auto last = std::find_if(steps.rbegin(), steps.rend(), [](const JournalStep& step) {
        return step.kind == JournalStep::Kind::Message;
    });
    return last == steps.rend() ? std::string{} : last->text;
}

std::string recordAsText(const CalculationRecord& record, std::string_view shownWhen) {
    std::string text = std::string{shownWhen} + " — " + record.calculation + '\n';
    for (const JournalStep& step : record.steps) {
        text += "    " + step.text;
        if (step.kind == JournalStep::Kind::Question) text += " → " + step.answer;
        text += '\n';
    }
    return text;
}

}  // namespace kalimbra

// The last message of a record and its plain-text form.
#include "journal/calculation_record.h"

#include <algorithm>

namespace kalimbra {

namespace {

constexpr std::string_view INDENT = "    ";

}  // namespace

std::string CalculationRecord::lastMessage() const {
    const auto last = std::find_if(steps.rbegin(), steps.rend(), [](const DialogLine& step) {
        return step.kind == DialogLine::Kind::Tell;
    });
    return last == steps.rend() ? std::string{} : last->text;
}

std::string recordAsText(const CalculationRecord& record, std::string_view shownWhen) {
    std::string text = std::string{shownWhen} + " — " + record.calculation + '\n';
    for (const DialogLine& step : record.steps) {
        std::string line = step.text;
        if (step.kind == DialogLine::Kind::Ask) line += " → " + step.answer;
        // A message of several lines stays one block under its heading.
        text += INDENT;
        for (const char c : line) {
            text += c;
            if (c == '\n') text += INDENT;
        }
        text += '\n';
    }
    return text;
}

}  // namespace kalimbra

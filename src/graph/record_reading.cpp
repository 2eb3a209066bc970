// The record's answers read with core's conversions, failures turned into none.
#include "graph/record_reading.h"

#include "core/conversions.h"
#include "core/failure.h"

namespace kalimbra {
// Matches a record's questions to the expected prompts by position, passing over its other steps,
// and gives all the answers or none. The number readers turn only a Failure into none; any other
// exception passes through.
std::optional<std::vector<std::string>> answersTo(const CalculationRecord& record,
                                                  const std::vector<std::string>& prompts) {
    std::vector<std::string> answers;
    for (const JournalStep& step : record.steps) {
        if (step.kind != JournalStep::Kind::Question) continue;
        // The count of answers is also the index of the next prompt. Testing it first keeps a
        // question too many from reading past the end of prompts.
        if (answers.size() == prompts.size() || step.text != prompts[answers.size()])
            return std::nullopt;
        answers.push_back(step.answer);
    }
    if (answers.size() != prompts.size()) return std::nullopt;
    return answers;
}

std::optional<double> numberIn(std::string_view text, const NumberFormat& format) {
    try {
        return readNumber(text, format);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<std::int16_t> integer16In(std::string_view text, const NumberFormat& format) {
    try {
        return readInteger16(text, format);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<std::string_view> after(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    // The result views the characters of text, which must outlive it.
    return text.substr(prefix.size());
}

}  // namespace kalimbra

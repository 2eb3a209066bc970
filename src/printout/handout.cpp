// The contents of a printed journal, from the records and their worked solutions. Every text the
// calculations wrote is taken as it is: only the headings and the date line are ours.
#include "printout/handout.h"

#include "core/made_from_record.h"
#include "working/working.h"

namespace kalimbra {

namespace {

constexpr const char* EXPORTED = "Exporté le ";
constexpr const char* DASH = " — ";

// "13/12/2024 14:05 — Math — aX + b = 0"; a record kept without its window leaves it out.
std::string headingOf(const CalculationRecord& record,
                      const std::function<std::string(const std::string& when)>& shownWhen) {
    std::string heading = shownWhen(record.when);
    if (!record.window.empty()) heading += DASH + record.window;
    return heading + DASH + record.calculation;
}

HandoutLine lineOf(const DialogLine& step) {
    if (step.kind == DialogLine::Kind::Ask)
        return {HandoutLine::Kind::Question, step.text, step.answer};
    return {HandoutLine::Kind::Message, step.text, {}};
}

HandoutSection sectionOf(const CalculationRecord& record, const NumberFormat& format,
                         const std::function<std::string(const std::string& when)>& shownWhen) {
    HandoutSection section{headingOf(record, shownWhen), {}};
    for (const DialogLine& step : record.steps) section.lines.push_back(lineOf(step));
    if (!record.outcome) return section;
    // A working that cannot be made from a record edited by hand is left out of its section.
    const std::vector<std::string> working = madeFromRecord([&] {
                                                 return workingOf(*record.outcome, format);
                                             }).value_or(std::vector<std::string>{});
    if (working.empty()) return section;
    section.lines.push_back({HandoutLine::Kind::WorkingHeading, WORKING_HEADING, {}});
    for (const std::string& line : working)
        section.lines.push_back({HandoutLine::Kind::Working, line, {}});
    return section;
}

}  // namespace

Handout handoutOf(const std::vector<CalculationRecord>& records, const NumberFormat& format,
                  const std::function<std::string(const std::string& when)>& shownWhen,
                  const std::string& exportedAt) {
    Handout handout{HANDOUT_TITLE, EXPORTED + exportedAt, {}};
    handout.sections.reserve(records.size());
    for (const CalculationRecord& record : records)
        handout.sections.push_back(sectionOf(record, format, shownWhen));
    return handout;
}

}  // namespace kalimbra

// What the journal keeps of one calculation: when, which one, and what passed through its dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_line.h"
#include "core/outcome.h"

namespace kalimbra {

struct CalculationRecord {
    std::string when;    ///< local time with its offset, ISO 8601 ("2026-12-14T05:02:03+01:00")
    std::string id;      ///< the same on every line written for one calculation
    std::string window;  ///< the name of the window's table
    std::string calculation;  ///< the caption of the button that ran it
    std::string action;       ///< the calculation's name in the catalogue ("solveFirstDegree")
    std::vector<DialogLine> steps;
    /// What the calculation stated it found; none before it states it, or when the record was
    /// kept without one (an older program) or with one that cannot be read back.
    std::optional<Outcome> outcome;

    /// The last message the calculation showed, or the empty text.
    std::string lastMessage() const;
    friend bool operator==(const CalculationRecord&, const CalculationRecord&) = default;
};

/// The record as plain text, the time shown as given: a heading line, then the steps indented
/// ("question → answer"), each line of a step that runs over several.
std::string recordAsText(const CalculationRecord& record, std::string_view shownWhen);

}  // namespace kalimbra

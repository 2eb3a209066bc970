// The outcome of a calculation recorded before calculations stated one, found by running it again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_line.h"
#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// What the catalogue's calculation `action` states when it is run again on the recorded
/// answers in `format`: its outcome, only when the run asked exactly the recorded questions and
/// told exactly the recorded messages, in the same order, and no more (titles are not
/// compared). None when the action is unknown, when the run parts from the record (a record
/// edited by hand, made in another number format or by another version of the calculation) or
/// when the calculation states nothing.
///
/// The run shows nothing and never waits: each question is answered from the record, and the run
/// stops at the first dialog that differs from it. The answers may be anything the record holds;
/// the work is that of the calculation on answers of that length.
std::optional<Outcome> replayedOutcome(std::string_view action,
                                       const std::vector<DialogLine>& steps,
                                       const NumberFormat& format);

}  // namespace kalimbra

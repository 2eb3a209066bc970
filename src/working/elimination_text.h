// The worked solution of a linear system that was solved: the system, the elimination, then the
// conclusion or the back-substitution and the values.
#pragma once

#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"
#include "working/elimination_steps.h"

namespace kalimbra {

/// The lines of the working of `rows` (unknowns + 1 entries each, as many rows as unknowns);
/// `shown` is the solution the calculation showed, to say where its decimals fell short.
std::vector<std::string> eliminationWorking(const ExactRows& rows, int unknowns,
                                            const std::vector<SystemValue>& shown,
                                            const NumberFormat& format);

}  // namespace kalimbra

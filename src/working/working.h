// La démarche: the worked solution of a calculation, as an exercise book writes it, built from
// what the calculation found alone.
#pragma once

#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// The heading under which a worked solution is shown, copied and printed.
inline constexpr const char* WORKING_HEADING = "Démarche";

/// The lines of the worked solution of `outcome`, in French, numbers in `format`; none for a
/// calculation left before its end.
std::vector<std::string> workingOf(const Outcome& outcome, const NumberFormat& format);

}  // namespace kalimbra

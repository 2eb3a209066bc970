// Answers read for an outcome, with the decimal they denote kept exactly.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// The exact decimal written in `typed`; none where it is not a number or cannot be held.
std::optional<mpq_class> exactValueOf(std::string_view typed, const NumberFormat& format);

/// readingOf, with the exact decimal typed.
Reading exactReadingOf(std::string typed, const NumberFormat& format);
/// integerReadingOf, with the exact decimal typed (before its rounding to a whole number).
Reading exactIntegerReadingOf(std::string typed, const NumberFormat& format);

}  // namespace kalimbra

// A typed number kept exactly as the decimal number written, as a rational.
#pragma once

#include <gmpxx.h>

#include <string_view>

#include "core/number_format.h"

namespace kalimbra {

/// Reads `text` like readNumber (same syntax and separators; Failure{BadNumber} or
/// Failure{Overflow} as there) but gives the exact value written, not the nearest double.
/// A nonzero number below 1E-10000 fails with Overflow: it is too small to hold exactly.
mpq_class readExactNumber(std::string_view text, const NumberFormat& format);

}  // namespace kalimbra

// An exact rational brought back to a double for showing.
#pragma once

#include <gmpxx.h>

namespace kalimbra {

/// The double nearest to `value` (ties to the even one); Failure{Overflow} when that
/// lies beyond the largest finite double. GMP's own conversion truncates instead.
double nearestDouble(const mpq_class& value);

}  // namespace kalimbra

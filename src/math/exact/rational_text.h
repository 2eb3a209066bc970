// Exact GMP rationals handed over as the digits of an outcome.
#pragma once

#include <gmpxx.h>

#include <cstdint>

#include "core/outcome.h"

namespace kalimbra {

/// `value` in lowest terms, the sign on the numerator.
Rational rationalOf(const mpq_class& value);

/// numerator / denominator in lowest terms; the denominator must not be 0.
Rational fractionOf(std::int64_t numerator, std::int64_t denominator);

}  // namespace kalimbra

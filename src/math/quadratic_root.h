// One real root of a quadratic, kept accurate where the usual formula cancels.
#pragma once

#include "core/formula.h"
#include "core/value.h"

namespace kalimbra {

/// The root `usual` (numerator / denominator, e.g. (−b + √Δ)/(2a)), evaluated first so that it
/// fails exactly as it always has. Where its numerator has nearly cancelled (smaller in magnitude
/// than |linear| / 100), the root is instead the equal `conjugate`, e.g. 2c/(−b − √Δ), which
/// keeps its digits.
Value quadraticRoot(const Evaluator& calc, const Formula& usual, const Formula& numerator,
                    const Value& linear, const Formula& conjugate);

}  // namespace kalimbra

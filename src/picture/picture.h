// The picture that explains a calculation, drawn from what it found alone: the complex plane, the
// orbit to scale, the periodic table, the balanced molecules.
#pragma once

#include <optional>

#include "core/number_format.h"
#include "core/outcome.h"
#include "picture/figure.h"

namespace kalimbra {

/// The picture of `outcome`, numbers in `format`; none for the calculations a graph shows (the
/// equations and systems), and for those that ended without a result to show.
std::optional<Figure> figureOf(const Outcome& outcome, const NumberFormat& format);

}  // namespace kalimbra

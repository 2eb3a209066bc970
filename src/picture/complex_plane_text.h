// How the complex plane's pictures write complex numbers.
#pragma once

#include <string>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// "3 + 2i", "3 − 2i", "−i", "4", "0": the algebraic form a student writes.
std::string algebraicText(ComputedComplex z, const NumberFormat& format);

}  // namespace kalimbra

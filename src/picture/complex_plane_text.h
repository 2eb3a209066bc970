// How the complex plane's pictures write numbers: parts, exact roots and angles.
#pragma once

#include <string>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// A number as the user's format writes it, with a true minus sign (U+2212).
std::string minusSignedText(double number, const NumberFormat& format);

/// "3 + 2i", "3 − 2i", "−i", "4", "0": the algebraic form a student writes.
std::string algebraicText(ComputedComplex z, const NumberFormat& format);

/// "√13", "2√2", "5", "1 + √3": an exact number with a root.
std::string radicalText(const Radical& number);

/// The angle (over π) written with π: "π/4", "−3π/4", "π", "0".
std::string angleOverPiText(const Rational& overPi);

}  // namespace kalimbra

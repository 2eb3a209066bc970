// How exact numbers are written for a student, without the arithmetic behind them: for the
// worked solutions and for what else shows their numbers (the pictures).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

// The signs of a French exercise book.
inline constexpr std::string_view MINUS = "\u2212";         // −
inline constexpr std::string_view TIMES = "\u00D7";         // ×
inline constexpr std::string_view ROOT = "\u221A";          // √
inline constexpr std::string_view NARROW_SPACE = "\u202F";  // before ; : ! ? and inside « »
inline constexpr std::string_view EQUIVALENT = "\u21D4";    // ⇔
inline constexpr std::string_view ABOUT = "\u2248";         // ≈

/// "1 − √2", "(−1 + 3√5)/2", "√2/2", "−3/4": the radical over one common denominator.
std::string radicalText(const Radical& value);

/// An angle given over π: "π/2", "−3π/4", "π", "0".
std::string angleOverPiText(const Rational& overPi);

/// A number as the calculation computed and showed it (core's toText), with the minus sign.
std::string shownText(double value, const NumberFormat& format);

/// `text` with its leading '-' (and one after "E") written as the minus sign.
std::string withMinusSign(std::string text);

/// "2x² − 3x − 2 = 0": the equation a worked solution opens with, the coefficients from the
/// highest power down to the constant.
std::string equationWords(const std::vector<Rational>& coefficients, std::string_view variable,
                          const NumberFormat& format);

/// "t² − 5t + 6 = 0": the equation whose solutions have this sum and product.
std::string sumProductEquationWords(const Rational& sum, const Rational& product,
                                    const NumberFormat& format);

/// "2x + 3y − z = 5": one equation of a system, its last entry the right-hand side.
std::string systemRowWords(const std::vector<Rational>& row);

}  // namespace kalimbra

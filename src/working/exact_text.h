// Exact numbers of a worked solution, and how an exercise book writes them.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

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

/// The rational a Rational writes. Its text is digits (checked when it was read), so this holds.
mpq_class exactOf(const Rational& rational);

/// "3", "−5/7": a reduced fraction with the minus sign.
std::string fractionText(const mpq_class& value);

/// The value correctly rounded to 15 significant digits, written as the program writes numbers
/// (the user's separator; exponent form below 1E-4 and from 1E15), with the minus sign.
std::string decimalText(const mpq_class& value, const NumberFormat& format);

/// "1 − √2", "(−1 + 3√5)/2", "√2/2", "−3/4": the radical over one common denominator.
std::string radicalText(const Radical& value);

/// The radical correctly rounded to 15 significant digits, as decimalText writes it.
std::string radicalDecimalText(const Radical& value, const NumberFormat& format);

/// A number as the calculation computed and showed it (core's toText), with the minus sign.
std::string shownText(double value, const NumberFormat& format);

/// `text` with its leading '-' (and one after "E") written as the minus sign.
std::string withMinusSign(std::string text);

}  // namespace kalimbra

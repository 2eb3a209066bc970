// Exact numbers inside the lines of a worked solution: coefficients, factors, polynomials.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"

namespace kalimbra {

/// Whether the value is a decimal of at most 15 significant digits, which decimalText writes
/// exactly.
bool isShortDecimal(const mpq_class& value);

/// The value as typed numbers are written: its digits when it is a whole number of up to 30
/// digits, its exact decimal when it is short, else its fraction.
std::string numberText(const mpq_class& value, const NumberFormat& format);

/// A solution as a class writes it in its set: a fraction of small denominator ("−1/3"), else as
/// numberText writes it ("−0,111111" rather than "−111111/1000000").
std::string solutionText(const mpq_class& value, const NumberFormat& format);

/// numberText in parentheses where it is negative, a fraction or written with an exponent:
/// "(−3)", "(1/3)", "(1E−05)"; for a factor or a base of a power.
std::string factorText(const mpq_class& value, const NumberFormat& format);

/// "2x² − 3x − 2": the coefficients from the highest power down to the constant, terms of
/// coefficient 0 left out, 1 and −1 written as their sign alone; "0" when every one is 0.
std::string polynomialText(const std::vector<mpq_class>& coefficients, std::string_view variable,
                           const NumberFormat& format);

/// "= 0,5" when `decimal` is the exact value, "≈ 0,333333333333333" when it is rounded.
std::string decimalStep(bool exact, const std::string& decimal);

/// The sentence saying that the calculation showed `shown` for `shownName` where the exact value
/// is otherwise: "… ; la valeur exacte est x₂ = 1 + √2 ≈ 2,41421356237310.", the exact form,
/// then its decimal where that is another text.
std::string shownDiffersSentence(std::string_view shownName, const std::string& shown,
                                 std::string_view exactName, const std::string& exactForm,
                                 const std::string& decimal, bool decimalIsExact);

}  // namespace kalimbra

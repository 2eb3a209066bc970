// Exact numbers of a worked solution, and how an exercise book writes them.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"
#include "working/exact_words.h"

namespace kalimbra {

/// The whole number `digits` writes in canonical decimal (isWholeNumberText), read in base 10.
/// Anything else throws std::invalid_argument: never read as octal or hexadecimal, as GMP's
/// default base would, nor as another number without a word.
mpz_class wholeOf(std::string_view digits);

/// The rational a Rational writes, read in base 10; one that is not canonical
/// (Rational::isCanonical) throws std::invalid_argument.
mpq_class exactOf(const Rational& rational);

/// "3", "−5/7": a reduced fraction with the minus sign.
std::string fractionText(const mpq_class& value);

/// The value correctly rounded to 15 significant digits, written as the program writes numbers
/// (the user's separator; exponent form below 1E-4 and from 1E15), with the minus sign.
std::string decimalText(const mpq_class& value, const NumberFormat& format);

/// The radical correctly rounded to 15 significant digits, as decimalText writes it.
std::string radicalDecimalText(const Radical& value, const NumberFormat& format);

/// An angle given over π: "π/2", "−3π/4", "0".
std::string angleText(const mpq_class& overPi);

}  // namespace kalimbra

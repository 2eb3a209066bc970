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

/// The length of a line as read: its characters, not its bytes.
std::size_t characterCount(std::string_view text);

/// "1 234 567": digits grouped by three with narrow no-break spaces, from four digits on.
std::string groupedDigits(std::string_view digits);

/// "−12 345": a whole number, grouped, with the minus sign.
std::string wholeText(const mpz_class& value);

/// "3", "−5/7", "1/1 000": a reduced fraction with the minus sign, its terms grouped.
std::string fractionText(const mpq_class& value);

/// The value correctly rounded to 15 significant digits, written as an exercise book writes it:
/// the user's separator, the whole part grouped by three, "6,67 × 10⁻¹¹" below 10⁻⁴ and from
/// 10¹⁵, the minus sign. A value that needs more digits keeps all 15, trailing zeros included
/// ("2,41421356237310"); one written in full drops them.
std::string decimalText(const mpq_class& value, const NumberFormat& format);

/// The value rounded to `count` significant digits (half away from zero), as physics gives a
/// result to the precision of its data: "7,67 × 10³" from 10³ on and below 10⁻², else "76,7",
/// "0,0767"; the zeros among those digits kept, since they are significant.
std::string significantText(const mpq_class& value, int count, const NumberFormat& format);

/// Whether two written decimals are the same number once the zeros ending their decimals are
/// dropped: a rounded value and the same digits as the calculation showed them.
bool sameDecimals(std::string_view written, std::string_view other, const NumberFormat& format);

/// The radical correctly rounded to 15 significant digits, as decimalText writes it.
std::string radicalDecimalText(const Radical& value, const NumberFormat& format);

/// rational + coefficient × √radicand (radicand ≥ 0) correctly rounded to 15 significant digits,
/// as decimalText writes it: the root is bracketed between whole-number square roots, finer
/// until both ends round alike, so no digit is ever guessed.
std::string rootDecimalText(const mpq_class& rational, const mpq_class& coefficient,
                            const mpq_class& radicand, const NumberFormat& format);

/// An angle given over π: "π/2", "−3π/4", "0".
std::string angleText(const mpq_class& overPi);

}  // namespace kalimbra

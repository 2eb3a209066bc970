// A typed number split into its written parts, before any rounding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace kalimbra {

/// The parts of a typed number: sign, digits around the separator, decimal exponent.
struct WrittenNumber {
    /// Exponents are saturated here: far beyond any double and any exact reading.
    static constexpr long long EXPONENT_LIMIT = 1'000'000'000;

    bool negative = false;
    std::string digits;           ///< whole and fraction digits, without the separator
    std::size_t wholeDigits = 0;  ///< how many of the digits stand before the separator
    long long exponent = 0;       ///< the written exponent, within ±EXPONENT_LIMIT

    /// How many digits stand after the separator.
    std::size_t fractionDigits() const { return digits.size() - wholeDigits; }
    /// True when every digit is 0.
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
    /// The decimal exponent of the leading significant digit (the number is not zero).
    long long leadingExponent() const;
};

/// Splits a typed number: optional blanks (spaces, tabs) around it, an optional sign, digits
/// with at most one separator (the format's, or a full stop), an optional exponent E±digits.
/// Throws Failure{BadNumber} for anything else.
WrittenNumber parseWrittenNumber(std::string_view text, const NumberFormat& format);

}  // namespace kalimbra

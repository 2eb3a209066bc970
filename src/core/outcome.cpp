// Exact rationals as digits, and answers read for an outcome.
#include "core/outcome.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/conversions.h"
#include "core/failure.h"

namespace kalimbra {
namespace {

// Converts exact fractions between digit strings, text and approximate doubles, and records typed
// answers together with the number read from them. Parsing accepts only the canonical spelling,
// which lets fractions be compared as strings. The reading functions turn a Failure into an absent
// number instead of passing it on.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits as mantissa × 10^exponent, the mantissa from the leading digits alone, so that
// numbers of any length stay finite until they are divided.
struct Scaled {
    double mantissa;
    long long exponent;
};

constexpr std::size_t LEADING_DIGITS = 20;

// Digits past the first 20 only raise the exponent: a 25-digit number keeps 20 digits and gets
// exponent 5.
Scaled scaledDigits(std::string_view digits) {
    const std::size_t kept = std::min(digits.size(), LEADING_DIGITS);
    return {std::strtod(std::string{digits.substr(0, kept)}.c_str(), nullptr),
            static_cast<long long>(digits.size() - kept)};
}

}  // namespace

Rational Rational::whole(std::int64_t number) {
    return {std::to_string(number), "1"};
}

std::string Rational::text() const {
    return isWhole() ? numerator : numerator + '/' + denominator;
}

bool isWholeNumberText(std::string_view text) {
    return allDigits(text) && (text.size() == 1 || text.front() != '0');
}

std::optional<Rational> Rational::fromText(std::string_view text) {
    const std::size_t slash = text.find('/');
    std::string_view numerator = text.substr(0, slash);
    // Without a slash the denominator is 1. In 1/2/3 it is 2/3, which the digit check below
    // refuses.
    const std::string_view denominator =
        slash == std::string_view::npos ? std::string_view{"1"} : text.substr(slash + 1);
    const bool negative = numerator.starts_with('-');
    const std::string_view magnitude = negative ? numerator.substr(1) : numerator;
    if (!isWholeNumberText(magnitude) || !isWholeNumberText(denominator)) return std::nullopt;
    // The parts are canonical by now, so comparing with a single 0 catches every zero.
    if ((negative && magnitude == "0") || denominator == "0") return std::nullopt;
    return Rational{std::string{numerator}, std::string{denominator}};
}

double Rational::approximate() const {
    const bool negative = numerator.starts_with('-');
    const Scaled top = scaledDigits(std::string_view{numerator}.substr(negative ? 1 : 0));
    const Scaled bottom = scaledDigits(denominator);
    // Beyond the double range this is infinite or zero: callers that draw check for it.
    const double magnitude = top.mantissa / bottom.mantissa *
                             std::pow(10.0, static_cast<double>(top.exponent - bottom.exponent));
    return negative ? -magnitude : magnitude;
}

Reading readingOf(std::string typed, const NumberFormat& format) {
    Reading reading{std::move(typed), std::nullopt, std::nullopt};
    try {
        // Reads reading.typed because typed has been moved from. On failure the text stays and
        // used remains empty.
        reading.used = readNumber(reading.typed, format);
    } catch (const Failure&) {
    }
    return reading;
}

Reading integerReadingOf(std::string typed, const NumberFormat& format) {
    Reading reading{std::move(typed), std::nullopt, std::nullopt};
    try {
        // Holds the rounded number: for a typed 2.5, used is 2 while typed keeps 2.5.
        reading.used = readInteger16(reading.typed, format);
    } catch (const Failure&) {
    }
    return reading;
}

}  // namespace kalimbra

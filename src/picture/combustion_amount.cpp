// Checked fraction arithmetic: an overflow leaves only the double, never a wrapped count.
#include "picture/combustion_amount.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>

#include "core/conversions.h"
#include "working/exact_words.h"

namespace kalimbra {

namespace {

// 2^63, the first double beyond the 64-bit whole numbers.
constexpr double WHOLE_LIMIT = 9223372036854775808.0;

// Succeeds only when the whole text is one number that fits 64 bits. std::from_chars reports an
// empty text or an overflow as an error and stops early at a stray character, which the end check
// then rejects: "12a" gives none, not 12.
std::optional<std::int64_t> parsedWhole(std::string_view digits) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// numerator / denominator in lowest terms, or none where a step overflows.
std::optional<SmallFraction> reduced(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) return std::nullopt;
    // The sign moves to the numerator, so 3 / -2 becomes -3 / 2. Negating the lowest 64-bit number
    // overflows, hence the checks.
    if (denominator < 0) {
        if (__builtin_mul_overflow(numerator, -1, &numerator) ||
            __builtin_mul_overflow(denominator, -1, &denominator))
            return std::nullopt;
    }
    if (numerator == INT64_MIN) return std::nullopt;  // its magnitude has no 64-bit form
    // The denominator is above zero here, so the divisor is too, and a numerator of 0 becomes 0 /
    // 1.
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return SmallFraction{numerator / divisor, denominator / divisor};
}

// Cross-multiplies without looking for a smaller common denominator: 1/2 + 1/3 gives 3 + 2 over 6.
// None can therefore come back even where the reduced sum would have fitted.
std::optional<SmallFraction> sum(SmallFraction a, SmallFraction b) {
    std::int64_t left = 0, right = 0, numerator = 0, denominator = 0;
    if (__builtin_mul_overflow(a.numerator, b.denominator, &left) ||
        __builtin_mul_overflow(b.numerator, a.denominator, &right) ||
        __builtin_add_overflow(left, right, &numerator) ||
        __builtin_mul_overflow(a.denominator, b.denominator, &denominator))
        return std::nullopt;
    return reduced(numerator, denominator);
}

std::optional<SmallFraction> product(SmallFraction a, SmallFraction b) {
    std::int64_t numerator = 0, denominator = 0;
    if (__builtin_mul_overflow(a.numerator, b.numerator, &numerator) ||
        __builtin_mul_overflow(a.denominator, b.denominator, &denominator))
        return std::nullopt;
    return reduced(numerator, denominator);
}

double valueOf(SmallFraction fraction) {
    return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

}  // namespace

Amount Amount::whole(std::int64_t number) {
    return {SmallFraction{number, 1}, static_cast<double>(number)};
}

Amount Amount::of(const Rational& rational) {
    const auto numerator = parsedWhole(rational.numerator);
    const auto denominator = parsedWhole(rational.denominator);
    // A part that does not parse or a zero denominator falls through to the rational's own
    // approximation.
    if (numerator && denominator)
        if (const auto exact = reduced(*numerator, *denominator)) return {exact, valueOf(*exact)};
    return {std::nullopt, rational.approximate()};
}

Amount Amount::of(double number) {
    // The bounds are strict and tested before the cast, because converting a double outside the
    // 64-bit range is undefined. -2^63 itself stays inexact.
    if (std::isfinite(number) && std::floor(number) == number && number > -WHOLE_LIMIT &&
        number < WHOLE_LIMIT)
        return whole(static_cast<std::int64_t>(number));
    return {std::nullopt, number};
}

std::string Amount::text(const NumberFormat& format) const {
    if (!exact) return toText(value, format);
    std::string written = std::to_string(exact->numerator);
    if (exact->denominator != 1) written += "/" + std::to_string(exact->denominator);
    return withMinusSign(written);
}

Amount operator+(const Amount& a, const Amount& b) {
    // Kept as the fallback. When the fraction fits, the value is taken from it instead, so the two
    // members agree; one inexact operand makes the result inexact.
    const double value = a.value + b.value;
    if (a.exact && b.exact)
        if (const auto exact = sum(*a.exact, *b.exact)) return {exact, valueOf(*exact)};
    return {std::nullopt, value};
}

Amount operator*(const Amount& a, const Amount& b) {
    const double value = a.value * b.value;
    if (a.exact && b.exact)
        if (const auto exact = product(*a.exact, *b.exact)) return {exact, valueOf(*exact)};
    return {std::nullopt, value};
}

}  // namespace kalimbra

// Whole-number arithmetic on the atom counts, every sum and product checked: a count too large
// gives no exact coefficients rather than wrapped ones.
#include "chemistry/exact_coefficients.h"

#include <cmath>
#include <numeric>

namespace kalimbra {

namespace {

// 2^63, the first double beyond the 64-bit whole numbers.
constexpr double WHOLE_LIMIT = 9223372036854775808.0;

// Gives nothing for a fraction such as 2.5, and for infinity, which would pass the floor
// comparison and so needs its own test.
std::optional<std::int64_t> wholeCount(double count) {
    if (!std::isfinite(count) || std::floor(count) != count) return std::nullopt;
    // The limits are uneven because -2^63 fits in 64 bits and 2^63 does not. The cast below is
    // undefined outside this range.
    if (count < -WHOLE_LIMIT || count >= WHOLE_LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(count);
}

std::optional<std::int64_t> checkedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The builtin returns true on overflow, whereas a plain signed addition that overflows would
    // be undefined.
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

std::optional<std::int64_t> checkedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

std::uint64_t magnitude(std::int64_t number) {
    // Unsigned negation is defined for the most negative number too.
    return number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
}

// numerator / denominator in lowest terms; the denominator is positive.
ExactFraction lowestTerms(std::int64_t numerator, std::int64_t denominator) {
    // The gcd works on unsigned values because the magnitude of the most negative number has no
    // signed form. The result never exceeds the denominator, so it fits when cast back. A zero
    // numerator gives the denominator itself, hence 0/1.
    const auto divisor = static_cast<std::int64_t>(
        std::gcd(magnitude(numerator), static_cast<std::uint64_t>(denominator)));
    return {numerator / divisor, denominator / divisor};
}

}  // namespace

Rational ExactFraction::rational() const {
    return {std::to_string(numerator), std::to_string(denominator)};
}

// For x = 2 and y = 5 the oxygen is (8 + 5) / 4 = 13/4 and the water 5/2, giving 1, 13/4, 2, 5/2.
// The order is fuel, oxygen, carbon dioxide, water, the same as the computed coefficients in the
// balancers.
std::optional<std::vector<ExactFraction>> exactHydrocarbonCoefficients(double x, double y) {
    const auto carbon = wholeCount(x);
    const auto hydrogen = wholeCount(y);
    if (!carbon || !hydrogen) return std::nullopt;
    // x + y/4 = (4x + y) / 4
    const auto fourTimesCarbon = checkedProduct(4, *carbon);
    // A count can fit 64 bits and still end here, since it is four times x that must fit.
    if (!fourTimesCarbon) return std::nullopt;
    const auto oxygenQuarters = checkedSum(*fourTimesCarbon, *hydrogen);
    if (!oxygenQuarters) return std::nullopt;
    return std::vector<ExactFraction>{
        {1, 1}, lowestTerms(*oxygenQuarters, 4), {*carbon, 1}, lowestTerms(*hydrogen, 2)};
}

std::optional<std::vector<ExactFraction>> exactAlcoholCoefficients(double n) {
    const auto carbon = wholeCount(n);
    if (!carbon) return std::nullopt;
    // For n = 1 this is 3 halves and the water is 2, giving 1, 3/2, 1, 2.
    const auto oxygenHalves = checkedProduct(3, *carbon);
    const auto water = checkedSum(*carbon, 1);
    if (!oxygenHalves || !water) return std::nullopt;
    return std::vector<ExactFraction>{
        {1, 1}, lowestTerms(*oxygenHalves, 2), {*carbon, 1}, {*water, 1}};
}

std::optional<std::vector<std::int64_t>> clearedOfFractions(
    const std::vector<ExactFraction>& fractions) {
    std::int64_t common = 1;
    for (const ExactFraction& fraction : fractions) {
        // Dividing by the gcd before multiplying means this fails only when the common multiple
        // itself is too large. Denominators 1, 4, 1, 2 lead to 4: at the last one, 4 / 2 * 2 stays
        // 4.
        const auto multiple =
            checkedProduct(common / std::gcd(common, fraction.denominator), fraction.denominator);
        if (!multiple) return std::nullopt;
        common = *multiple;
    }
    std::vector<std::int64_t> cleared;
    for (const ExactFraction& fraction : fractions) {
        // The division is exact because common is a multiple of every denominator. With common at
        // 4, the fractions 1, 13/4, 2, 5/2 become 4, 13, 8, 10.
        const auto whole = checkedProduct(fraction.numerator, common / fraction.denominator);
        if (!whole) return std::nullopt;
        cleared.push_back(*whole);
    }
    return cleared;
}

}  // namespace kalimbra

// Square roots with a square-free radicand, bounded by trial division whatever the length.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "math/exact/square_root.h"

namespace kalimbra {
namespace {

struct RootCase {
    const char* name;
    mpq_class value;
    std::optional<mpq_class> coefficient;  ///< none: no root written
    mpz_class radicand;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const RootCase& c, std::ostream* out) {
    *out << c.name;
}

mpz_class power(unsigned long base, unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

// Primes just above the trial-division bound of 10^5.
const mpz_class P{100003};
const mpz_class Q{100019};
const mpz_class R{100043};

class SquareRoots : public testing::TestWithParam<RootCase> {};

TEST_P(SquareRoots, WritesTheRadicandSquareFree) {
    const std::optional<SquareRoot> root = squareRootOf(GetParam().value);
    ASSERT_EQ(root.has_value(), GetParam().coefficient.has_value());
    if (!root) return;
    EXPECT_EQ(root->coefficient, *GetParam().coefficient);
    EXPECT_EQ(root->radicand, GetParam().radicand);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, SquareRoots,
    testing::Values(RootCase{"Zero", 0, mpq_class{0}, 1}, RootCase{"One", 1, mpq_class{1}, 1},
                    RootCase{"Eight", 8, mpq_class{2}, 2}, RootCase{"Prime", 7, mpq_class{1}, 7},
                    RootCase{"SquareFraction", mpq_class{1, 4}, mpq_class{1, 2}, 1},
                    // √(12/49) = (2/7)√3.
                    RootCase{"TwelveOverFortyNine", mpq_class{12, 49}, mpq_class{2, 7}, 3},
                    // √(1/2) = √2 / 2: the denominator goes under the root.
                    RootCase{"Half", mpq_class{1, 2}, mpq_class{1, 2}, 2},
                    RootCase{"Negative", -4, std::nullopt, 0},
                    // Left over after the trial division: the square of one large prime.
                    RootCase{"SquareOfALargePrime", mpq_class{mpz_class{2 * P * P}}, mpq_class{P},
                             2},
                    // Two large primes: below the cube of the bound, so square-free.
                    RootCase{"TwoLargePrimes", mpq_class{mpz_class{P * Q}}, mpq_class{1}, P* Q},
                    // Three large primes could hide a square: no root written.
                    RootCase{"ThreeLargePrimes", mpq_class{mpz_class{P * Q * R}}, std::nullopt, 0},
                    // 2^847 has 255 digits: √ = 2^423 √2.
                    RootCase{"TwoHundredFiftyFiveDigits", mpq_class{power(2, 847)},
                             mpq_class{power(2, 423)}, 2},
                    RootCase{"LongFraction", mpq_class{power(3, 535), power(2, 847)},
                             mpq_class{power(3, 267), power(2, 424)}, 6},
                    // Long numbers: small factors taken out, what is left judged as above.
                    RootCase{"LongWithTwoLargePrimes", mpq_class{mpz_class{power(3, 500) * P * Q}},
                             mpq_class{power(3, 250)}, P* Q},
                    RootCase{"LongWithThreeLargePrimes",
                             mpq_class{mpz_class{power(2, 800) * P * Q * R}}, std::nullopt, 0}),
    [](const auto& info) { return info.param.name; });

// A number far too long to be worth writing is left without a root, whatever its factors.
TEST(SquareRoots, TooLongIsNotWritten) {
    EXPECT_FALSE(squareRootOf(mpq_class{power(100, 2500)}).has_value());
}

}  // namespace
}  // namespace kalimbra

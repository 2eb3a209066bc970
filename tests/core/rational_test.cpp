// Exact rationals as digits: their text, reading it back, and a double close to their value even
// when the digits run far beyond the range of doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/outcome.h"

namespace kalimbra {
namespace {

// Makes rationals from digit strings, from whole numbers or by reading text, then checks the text
// they give and the double that approximates them. Reading is strict, so that an accepted text
// comes back unchanged from text(). The digits have no fixed limit, so the approximation is tried
// on operands hundreds of digits long, whose quotient may or may not fit a double.
TEST(RationalTest, TextIsTheFractionOrTheWholeNumber) {
    EXPECT_EQ((Rational{"-5", "7"}).text(), "-5/7");
    EXPECT_EQ((Rational{"3", "1"}).text(), "3");
    EXPECT_EQ(Rational::whole(-32768).text(), "-32768");
    EXPECT_EQ(Rational{}.text(), "0");
}

class ReadableText : public testing::TestWithParam<const char*> {};

TEST_P(ReadableText, ComesBackAsItsText) {
    const std::optional<Rational> rational = Rational::fromText(GetParam());
    // Ends the test here when nothing was read, because the next line dereferences the optional.
    ASSERT_TRUE(rational);
    EXPECT_EQ(rational->text(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadableText,
                         testing::Values("0", "-5", "5/7", "-5/7", "123456789012345678901234567890",
                                         "-1/100000000000000000000000000000"));

TEST(RationalTest, AWholeNumberReadsOverOne) {
    EXPECT_EQ(Rational::fromText("12"), (Rational{"12", "1"}));
}

class UnreadableText : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableText, IsNoRational) {
    EXPECT_FALSE(Rational::fromText(GetParam()));
}

// A sign may be a minus on the numerator and nowhere else, and a zero denominator is refused
// however many zeros it has. Digits from other scripts do not count as digits.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableText,
                         testing::Values("", "-", "+5", "5/", "/7", "5/0", "5/000", "5/-7", " 5",
                                         "5 ", "5.0", "5,0", "1e3", "--5", "5/7/9", "٣",
                                         // Canonical decimal only: no leading zero, no "-0".
                                         "086", "010", "00", "-0", "-00", "0/0", "1/0", "1/07",
                                         "-0/3", "0x1F", "5/+7"));

std::string digits(std::size_t count, char digit) {
    return std::string(count, digit);
}

struct Approximation {
    Rational rational;
    double close;
};

// The test framework finds this by its name and argument type when it prints a parameter. Sizes
// stand in for the numbers, which can be 400 digits long; a minus sign is counted in them.
void PrintTo(const Approximation& tried, std::ostream* out) {
    *out << tried.rational.numerator.size() << " digits over " << tried.rational.denominator.size();
}

class Approximate : public testing::TestWithParam<Approximation> {};

TEST_P(Approximate, IsFiniteAndWithinAFewUnitsInTheLastPlace) {
    const double approximate = GetParam().rational.approximate();
    // Checked first and fatally, as the distance to an infinity or a NaN would tell nothing
    // useful.
    ASSERT_TRUE(std::isfinite(approximate));
    // The tolerance grows with the value, since a fixed one would be far too strict near 1e300:
    // for 7 it is 7e-15.
    EXPECT_NEAR(approximate, GetParam().close, std::abs(GetParam().close) * 1e-15);
}

// Where both parts have some 400 digits, converting each to a double first would give infinity
// over infinity, a NaN, although the quotient is ordinary. In the row expecting -100, the
// numerator is just short of 10^400 in size and the denominator is 10^398.
INSTANTIATE_TEST_SUITE_P(
    Values, Approximate,
    testing::Values(Approximation{{"1", "3"}, 1.0 / 3}, Approximation{{"-22", "7"}, -22.0 / 7},
                    Approximation{{"7", "1"}, 7},
                    // 400 digits over 400 digits: 222…2 / 333…3
                    Approximation{{digits(400, '2'), digits(400, '3')}, 2.0 / 3},
                    // 333…3 (400 digits) / 10^399
                    Approximation{{digits(400, '3'), "1" + digits(399, '0')}, 10.0 / 3},
                    Approximation{{"-" + digits(400, '9'), "1" + digits(398, '0')}, -100},
                    // 10^300 / 3
                    Approximation{{"1" + digits(300, '0'), "3"}, 1e300 / 3}));

TEST(RationalTest, BeyondTheRangeOfDoublesIsInfiniteOrZero) {
    // Here the quotient itself is 10^400, so no finite double is near it. Its inverse, tried last,
    // is far below the smallest subnormal and gives 0.
    EXPECT_EQ((Rational{"1" + digits(400, '0'), "1"}).approximate(), HUGE_VAL);
    EXPECT_EQ((Rational{"-1" + digits(400, '0'), "1"}).approximate(), -HUGE_VAL);
    EXPECT_EQ((Rational{"1", "1" + digits(400, '0')}).approximate(), 0);
}

}  // namespace
}  // namespace kalimbra

// Exact numbers written as an exercise book writes them, rounded once from the exact value.
#include "working/exact_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kalimbra {
namespace {

Radical radical(const char* rational, const char* coefficient, const char* radicand) {
    return {*Rational::fromText(rational), *Rational::fromText(coefficient), radicand};
}

TEST(ExactTextTest, FractionsAreReducedWithTheMinusSign) {
    EXPECT_EQ(fractionText(exactOf({"-10", "14"})), "\u22125/7");
    EXPECT_EQ(fractionText(exactOf({"6", "2"})), "3");
    EXPECT_EQ(fractionText(exactOf({"-1", "2"})), "\u22121/2");
}

// GMP left to its default base reads "010" as 8 and "086" not at all; ours reads decimal or
// nothing, and says so with the exception every piece made from a record is guarded against.
TEST(ExactTextTest, OnlyCanonicalDecimalIsReadAndAlwaysInBaseTen) {
    EXPECT_EQ(wholeOf("10"), 10);
    EXPECT_EQ(wholeOf("0"), 0);
    EXPECT_EQ(wholeOf("123456789012345678901234567890").get_str(10),
              "123456789012345678901234567890");
    for (const char* text : {"010", "086", "0x10", "+1", "-1", "", " 1", "1e5", "00", "\u0663"})
        EXPECT_THROW(wholeOf(text), std::invalid_argument) << text;
    for (const Rational& rational :
         {Rational{"086", "1"}, Rational{"010", "3"}, Rational{"1", "010"}, Rational{"-0", "1"},
          Rational{"1", "0"}, Rational{"+1", "2"}, Rational{"1/2", "1"}, Rational{"--1", "2"}})
        EXPECT_THROW(exactOf(rational), std::invalid_argument) << rational.text();
    EXPECT_THROW(radicalDecimalText({Rational{}, Rational{"1", "1"}, "08"}, FRENCH_FORMAT),
                 std::invalid_argument);
    EXPECT_EQ(exactOf({"-10", "3"}), mpq_class(-10, 3));
}

struct RadicalCase {
    Radical value;
    const char* text;
    const char* decimal;  // French format
};

class RadicalTextTest : public testing::TestWithParam<RadicalCase> {};

TEST_P(RadicalTextTest, WritesOverOneDenominatorAndRoundsOnce) {
    EXPECT_EQ(radicalText(GetParam().value), GetParam().text);
    EXPECT_EQ(radicalDecimalText(GetParam().value, FRENCH_FORMAT), GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Book, RadicalTextTest,
    testing::Values(
        RadicalCase{radical("1", "-1", "2"), "1 \u2212 \u221A2", "\u22120,414213562373095"},
        RadicalCase{radical("-1/2", "3/2", "5"), "(\u22121 + 3\u221A5)/2", "2,85410196624968"},
        RadicalCase{radical("0", "1/2", "2"), "\u221A2/2", "0,707106781186548"},
        RadicalCase{radical("0", "-3", "7"), "\u22123\u221A7", "\u22127,93725393319377"},
        RadicalCase{radical("-3/4", "0", "1"), "\u22123/4", "\u22120,75"}));

TEST(ExactTextTest, DecimalsAreRoundedFromTheExactValueNotFromADouble) {
    // 0,1 + 0,2 exactly is 0,3; 2/3 rounds up at the fifteenth digit; halves round away from 0.
    EXPECT_EQ(decimalText(mpq_class{3, 10}, FRENCH_FORMAT), "0,3");
    EXPECT_EQ(decimalText(mpq_class{2, 3}, FRENCH_FORMAT), "0,666666666666667");
    EXPECT_EQ(decimalText(mpq_class{"1000000000000005/10000000000000000", 10}, ENGLISH_FORMAT),
              "0.100000000000001");
    EXPECT_EQ(decimalText(mpq_class{-1, 100000000}, FRENCH_FORMAT), "\u22121E\u221208");
    EXPECT_EQ(decimalText(mpq_class{0}, FRENCH_FORMAT), "0");
}

TEST(ExactTextTest, DecimalsBeyondTheRangeOfDoublesAreWrittenToo) {
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 600);
    EXPECT_EQ(decimalText(mpq_class{big * 3}, FRENCH_FORMAT), "3E+600");
    EXPECT_EQ(decimalText(mpq_class{-2, big}, FRENCH_FORMAT), "\u22122E\u2212600");
    EXPECT_EQ(decimalText(mpq_class{1, 3 * big}, ENGLISH_FORMAT), "3.33333333333333E\u2212601");
}

}  // namespace
}  // namespace kalimbra

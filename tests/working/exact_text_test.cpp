// Exact numbers written as an exercise book writes them, rounded once from the exact value.
#include "working/exact_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace kalimbra {
namespace {

// Each fromText result is dereferenced without a check, so both rational texts must be readable.
// The radicand is passed on as text, unparsed here.
Radical radical(const char* rational, const char* coefficient, const char* radicand) {
    return {*Rational::fromText(rational), *Rational::fromText(coefficient), radicand};
}

// The sign is read as an ASCII hyphen but written as U+2212 before the whole fraction: −10/14
// loses the common factor 2 and becomes −5/7. A denominator reduced to 1 is not written, so 6/2
// reads 3.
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
    // Thirty digits do not fit a 64-bit integer, so the value is compared through its text.
    EXPECT_EQ(wholeOf("123456789012345678901234567890").get_str(10),
              "123456789012345678901234567890");
    // A minus is refused here although exactOf takes one before a numerator. U+0663 is a digit in
    // Unicode but not an ASCII one, so it is refused too.
    for (const char* text : {"010", "086", "0x10", "+1", "-1", "", " 1", "1e5", "00", "\u0663"})
        EXPECT_THROW(wholeOf(text), std::invalid_argument) << text;
    // Both parts are held to the rule: a single minus may precede the numerator, but not a zero,
    // and the denominator can be neither zero nor padded with one.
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

// Rounding must wait for the final value. For 1 − √2, taking √2 as 1,41421356237310 first would
// give −0,41421356237310, while the exact difference still has a fifteenth digit to show:
// −0,414213562373095.
TEST_P(RadicalTextTest, WritesOverOneDenominatorAndRoundsOnce) {
    EXPECT_EQ(radicalText(GetParam().value), GetParam().text);
    EXPECT_EQ(radicalDecimalText(GetParam().value, FRENCH_FORMAT), GetParam().decimal);
}

// The cases cover the terms that vanish: a coefficient of ±1 leaves only its sign, a zero rational
// part is dropped, and a zero coefficient leaves a plain fraction. −1/2 and 3/2 share the
// denominator 2, which gives (−1 + 3√5)/2.
INSTANTIATE_TEST_SUITE_P(
    Book, RadicalTextTest,
    testing::Values(
        RadicalCase{radical("1", "-1", "2"), "1 \u2212 \u221A2", "\u22120,414213562373095"},
        RadicalCase{radical("-1/2", "3/2", "5"), "(\u22121 + 3\u221A5)/2", "2,85410196624968"},
        RadicalCase{radical("0", "1/2", "2"), "\u221A2/2", "0,707106781186548"},
        RadicalCase{radical("0", "-3", "7"), "\u22123\u221A7", "\u22127,93725393319377"},
        RadicalCase{radical("-3/4", "0", "1"), "\u22123/4", "\u22120,75"}));

// The format is held by pointer, so the object it points to must outlive the test cases.
struct DecimalCase {
    const char* name;
    mpq_class value;
    const NumberFormat* format;
    std::string written;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << c.name;
}

// GMP does not reduce a fraction read from text, yet its arithmetic expects lowest terms, so
// 176734694/100 has to become 88367347/50 first.
mpq_class fraction(const char* text) {
    mpq_class value{text, 10};
    value.canonicalize();
    return value;
}

// The power is computed on integers, so 10^600 is exact although no double reaches it.
mpq_class tenTo(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return mpq_class{power};
}

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, RoundsOnceFromTheExactValueAndWritesItAsABookDoes) {
    EXPECT_EQ(decimalText(GetParam().value, *GetParam().format), GetParam().written);
}

// Rounding keeps 15 significant digits. 0.1000000000000005 is an exact half at the sixteenth digit
// and goes up to 0.100000000000001, where rounding to even would have left 0.100000000000000.
// 0,99999999999999951 carries through all its nines to 1, which then shows 14 zeros to keep 15
// digits.
INSTANTIATE_TEST_SUITE_P(
    Book, DecimalTextTest,
    testing::Values(
        // 0,1 + 0,2 exactly is 0,3: written in full, no zero added.
        DecimalCase{"Exact", fraction("3/10"), &FRENCH_FORMAT, "0,3"},
        DecimalCase{"Zero", mpq_class{0}, &FRENCH_FORMAT, "0"},
        DecimalCase{"RoundedUpAtTheLastDigit", fraction("2/3"), &FRENCH_FORMAT,
                    "0,666666666666667"},
        DecimalCase{"HalfAwayFromZero", fraction("1000000000000005/10000000000000000"),
                    &ENGLISH_FORMAT, "0.100000000000001"},
        // A rounded value keeps the zeros it is known to.
        DecimalCase{"RoundedKeepsItsTrailingZeros",
                    fraction("12340000000000004/100000000000000000"), &FRENCH_FORMAT,
                    "0,123400000000000"},
        DecimalCase{"RoundedToAPowerOfTen", fraction("99999999999999951/100000000000000000"),
                    &FRENCH_FORMAT, "1,00000000000000"},
        // Nines that stay nines: the exponent is not taken one too high.
        DecimalCase{"NinesBelowOne", fraction("9999999999999991/10000000000000000"), &FRENCH_FORMAT,
                    "0,999999999999999"},
        DecimalCase{"WholePartGroupedByThree", fraction("176734694/100"), &FRENCH_FORMAT,
                    "1\u202F767\u202F346,94"},
        DecimalCase{"FourDigitsGrouped", mpq_class{-5000}, &FRENCH_FORMAT, "\u22125\u202F000"},
        DecimalCase{"ThreeDigitsAlone", mpq_class{999}, &FRENCH_FORMAT, "999"},
        DecimalCase{"PowerOfTenAlone", fraction("-1/100000000"), &FRENCH_FORMAT,
                    "\u221210\u207B\u2078"},
        DecimalCase{"SmallWithAMantissa", fraction("667/10000000000000"), &FRENCH_FORMAT,
                    "6,67 \u00D7 10\u207B\u00B9\u00B9"},
        DecimalCase{"BeyondTheDoubles", mpq_class{3 * tenTo(600)}, &FRENCH_FORMAT,
                    "3 \u00D7 10\u2076\u2070\u2070"},
        DecimalCase{"BelowTheDoubles", mpq_class{1 / (3 * tenTo(600))}, &ENGLISH_FORMAT,
                    "3.33333333333333 \u00D7 10\u207B\u2076\u2070\u00B9"}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string{info.param.name}; });

// Zeros that end a decimal part do not count, nor does a mantissa of one before a power of ten, so
// −1,00000000000000 × 10²⁰ matches −10²⁰. Zeros inside the decimal part do count, which separates
// 1,5 from 1,05.
TEST(ExactTextTest, AValueAndItsRoundedDigitsAreTheSameDecimals) {
    EXPECT_TRUE(sameDecimals("2,41421356237310", "2,4142135623731", FRENCH_FORMAT));
    EXPECT_TRUE(sameDecimals("1,00000000000000", "1", FRENCH_FORMAT));
    EXPECT_TRUE(sameDecimals("\u22120,5 + 0,500i", "\u22120,5 + 0,5i", FRENCH_FORMAT));
    EXPECT_TRUE(sameDecimals("\u22121,00000000000000 \u00D7 10\u00B2\u2070", "\u221210\u00B2\u2070",
                             FRENCH_FORMAT));
    EXPECT_FALSE(sameDecimals("2,1 \u00D7 10\u2075", "2 \u00D7 10\u2075", FRENCH_FORMAT));
    EXPECT_FALSE(sameDecimals("2,41421356237310", "2,41421356237309", FRENCH_FORMAT));
    EXPECT_FALSE(sameDecimals("100", "1", FRENCH_FORMAT));  // zeros of a whole part count
    EXPECT_FALSE(sameDecimals("1,5", "1,05", FRENCH_FORMAT));
}

}  // namespace
}  // namespace kalimbra

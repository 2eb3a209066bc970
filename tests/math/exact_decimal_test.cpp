// Typed numbers read exactly as the decimals written, with readNumber's syntax and failures.
#include <gtest/gtest.h>

#include <ostream>

#include "core/failure.h"
#include "math/exact/exact_decimal.h"

namespace kalimbra {
namespace {

// A separator no real locale uses, two bytes long in UTF-8.
const NumberFormat CURRENCY_SIGN_FORMAT{"\u00a4"};

// One text with the format it is read in and the exact value it must give.
struct ExactCase {
    const char* name;
    const char* text;
    const NumberFormat* format;
    // Must be in lowest terms with a positive denominator, since it is compared without being
    // reduced: 12,50 is listed as 25/2, not 1250/100.
    const char* expected;  ///< the rational as GMP writes it
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactReading : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactReading, KeepsTheDecimalWritten) {
    // Base 10 is given outright, because GMP's base 0 would take a leading zero as octal. Building
    // from a string does not reduce the fraction, and equality compares numerators and
    // denominators.
    const mpq_class expected{GetParam().expected, 10};
    EXPECT_EQ(readExactNumber(GetParam().text, *GetParam().format), expected);
}

// French format takes both the comma and the full stop. An exponent moves the written digits:
// 1,5E-3 is 15/10000, hence 3/2000. The last row has a two-byte separator, which fails if just one
// byte is skipped.
INSTANTIATE_TEST_SUITE_P(
    Decimals, ExactReading,
    testing::Values(ExactCase{"Whole", "7", &FRENCH_FORMAT, "7"},
                    ExactCase{"OneTenthInFrench", "0,1", &FRENCH_FORMAT, "1/10"},
                    ExactCase{"OneTenthInEnglish", "0.1", &ENGLISH_FORMAT, "1/10"},
                    ExactCase{"FullStopInFrench", "-2.5", &FRENCH_FORMAT, "-5/2"},
                    ExactCase{"BlanksAndPlusSign", " \t+12,50 ", &FRENCH_FORMAT, "25/2"},
                    ExactCase{"SeparatorWithoutFraction", "3,", &FRENCH_FORMAT, "3"},
                    ExactCase{"SeparatorFirst", ",25", &FRENCH_FORMAT, "1/4"},
                    ExactCase{"NegativeExponent", "1,5E-3", &FRENCH_FORMAT, "3/2000"},
                    ExactCase{"PositiveExponent", "2,5e+2", &FRENCH_FORMAT, "250"},
                    ExactCase{"BeyondDoublePrecision", "0.30000000000000000001", &ENGLISH_FORMAT,
                              "30000000000000000001/100000000000000000000"},
                    ExactCase{"NegativeZero", "-0,000", &FRENCH_FORMAT, "0"},
                    ExactCase{"LongSeparator", "1\u00a475", &CURRENCY_SIGN_FORMAT, "7/4"}),
    [](const auto& info) { return info.param.name; });

// The limit applies to the exponent less the digits after the separator: 0,01E-9998 has two such
// digits, so it also comes to 10 to the power -10000 and is still held.
TEST(ExactReading, SmallestHeldNumberIsExact) {
    mpq_class expected{1};
    for (int i = 0; i < 10000; ++i) expected /= 10;
    EXPECT_EQ(readExactNumber("1E-10000", ENGLISH_FORMAT), expected);
    EXPECT_EQ(readExactNumber("0,01E-9998", FRENCH_FORMAT), expected);
}

// As a double 1E-400 would become zero, the smallest positive one being about 4.9E-324, so a
// detour through double shows up here.
TEST(ExactReading, TinyNumbersStayExact) {
    mpq_class tenToTheMinus400{1};
    for (int i = 0; i < 400; ++i) tenToTheMinus400 /= 10;
    EXPECT_EQ(readExactNumber("1E-400", ENGLISH_FORMAT), tenToTheMinus400);
}

struct FailingCase {
    const char* name;
    const char* text;
    const NumberFormat* format;
    // BadNumber is for text that breaks the syntax, Overflow for a well-formed number too large or
    // too small to hold.
    FailureKind kind;
};

void PrintTo(const FailingCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactReadingFails : public testing::TestWithParam<FailingCase> {};

TEST_P(ExactReadingFails, AsReadNumberDoes) {
    try {
        readExactNumber(GetParam().text, *GetParam().format);
        // Reached when the reading returns normally; without it a text wrongly accepted would pass
        // the test.
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind, GetParam().kind);
    }
}

// The upper limit is that of a double, about 1.8E308, although the result is a rational. At the
// lower end 0,001E-9998 has three digits after the separator and comes to 10 to the power -10001,
// one step past the smallest number held.
INSTANTIATE_TEST_SUITE_P(
    Failures, ExactReadingFails,
    testing::Values(
        FailingCase{"Empty", "", &FRENCH_FORMAT, FailureKind::BadNumber},
        FailingCase{"Word", "deux", &FRENCH_FORMAT, FailureKind::BadNumber},
        FailingCase{"CommaInEnglish", "1,5", &ENGLISH_FORMAT, FailureKind::BadNumber},
        FailingCase{"TwoSeparators", "1,5,2", &FRENCH_FORMAT, FailureKind::BadNumber},
        FailingCase{"ExponentWithoutDigits", "1E", &FRENCH_FORMAT, FailureKind::BadNumber},
        FailingCase{"BeyondLargestDouble", "1E309", &FRENCH_FORMAT, FailureKind::Overflow},
        FailingCase{"NegativeBeyondLargestDouble", "-2E308", &FRENCH_FORMAT, FailureKind::Overflow},
        FailingCase{"TooSmallToHoldExactly", "1E-10001", &FRENCH_FORMAT, FailureKind::Overflow},
        FailingCase{"TooSmallWithFraction", "0,001E-9998", &FRENCH_FORMAT, FailureKind::Overflow}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

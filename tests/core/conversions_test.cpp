// Typed texts to numbers and numbers to text, in several number formats.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/conversions.h"
#include "core/failure.h"

namespace kalimbra {
namespace {

// A decimal separator no real locale uses, so nothing passes by accident.
const NumberFormat FAKE_FORMAT{"#"};

// Turns a thrown Failure into its kind, so a test can compare it with the one it expects. When the
// operation returns normally, the test is marked as failed here. The InvalidArgument returned
// after that is no answer: no test in these tables expects it, so the caller's comparison fails
// too. Exceptions of other types pass through to the test framework.
FailureKind failureOf(auto&& operation) {
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.kind;
    }
    // ADD_FAILURE records the failure without leaving the function. The fatal FAIL and ASSERT
    // macros return without a value, so they cannot be used in a function that returns one.
    ADD_FAILURE() << "no failure";
    return FailureKind::InvalidArgument;
}

// One row of the reading table. The text is a plain C string, so it ends at its first NUL; a text
// with a NUL inside needs a test of its own. The format is held by address, so it must refer to an
// object that still exists when the tests run, which the namespace-level constants do.
struct ReadCase {
    const char* name;
    const char* text;
    const NumberFormat* format;
    double expected;
};

class ReadNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, GivesNearestDouble) {
    const double read = readNumber(GetParam().text, *GetParam().format);
    // Exact equality, with no tolerance: a result one unit in the last place away from the nearest
    // double is a failure.
    EXPECT_EQ(read, GetParam().expected);
    // The comparison above takes -0.0 and 0.0 as equal, so the sign is checked apart. Without
    // this, reading "-1E-400" as plain 0 would pass.
    EXPECT_EQ(std::signbit(read), std::signbit(GetParam().expected));
}

// The last rows pin down rounding. 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53
// and 2^53 + 2, and goes to the one with the even significand, 9007199254740992. The long 0,1000…
// text is the start of the exact expansion of the double 0.1 and must give that double. With a
// zero significand, even an enormous exponent must give 0 and not Overflow. Row names become test
// names, so each must be unique in its table and hold letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
    testing::Values(
        ReadCase{"CommaInFrench", "2,5", &FRENCH_FORMAT, 2.5},
        ReadCase{"FullStopAlsoInFrench", "2.5", &FRENCH_FORMAT, 2.5},
        ReadCase{"FullStopInEnglish", "2.5", &ENGLISH_FORMAT, 2.5},
        ReadCase{"FakeSeparator", "2#5", &FAKE_FORMAT, 2.5},
        ReadCase{"BlanksAround", " \t 3 \t", &FRENCH_FORMAT, 3},
        ReadCase{"PlusSign", "+7", &FRENCH_FORMAT, 7},
        ReadCase{"MinusSign", "-7", &FRENCH_FORMAT, -7},
        ReadCase{"NoWholeDigits", ",5", &FRENCH_FORMAT, 0.5},
        ReadCase{"NoFractionDigits", "5,", &FRENCH_FORMAT, 5},
        ReadCase{"Exponent", "1,5E-7", &FRENCH_FORMAT, 1.5e-7},
        ReadCase{"LowerCaseExponent", "2e+3", &FRENCH_FORMAT, 2000},
        ReadCase{"ExponentWithoutSign", "6E24", &FRENCH_FORMAT, 6e24},
        ReadCase{"LeadingZeros", "007", &FRENCH_FORMAT, 7},
        ReadCase{"ZeroWithHugeExponent", "0E999999999999999999999", &FRENCH_FORMAT, 0},
        ReadCase{"UnderflowIsZero", "1E-400", &FRENCH_FORMAT, 0},
        ReadCase{"NegativeUnderflowIsNegativeZero", "-1E-400", &FRENCH_FORMAT, -0.0},
        ReadCase{"Subnormal", "4,9406564584124654E-324", &FRENCH_FORMAT, 4.9406564584124654e-324},
        ReadCase{"LargestDouble", "1,7976931348623157E308", &FRENCH_FORMAT, DBL_MAX},
        ReadCase{"ManyDigitsRoundOnce", "0,1000000000000000055511151231257827", &FRENCH_FORMAT,
                 0.1},
        ReadCase{"HalfwayRoundsToEven", "9007199254740993", &FRENCH_FORMAT, 9007199254740992.0}),
    [](const auto& info) { return info.param.name; });

struct ReadFailureCase {
    const char* name;
    const char* text;
    const NumberFormat* format;
    FailureKind expected;
};

class ReadNumberFailure : public testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReadNumberFailure, FailsWithItsKind) {
    // The lambda needs no capture because GetParam is a static member of the fixture.
    EXPECT_EQ(failureOf([] { readNumber(GetParam().text, *GetParam().format); }),
              GetParam().expected);
}

// Two kinds of refusal are kept apart: a text that is not a number gives BadNumber, while a
// well-formed number too large for a double gives Overflow. That holds even when the exponent
// itself does not fit a signed 64-bit integer. Blanks are accepted around a number but not inside
// it or after its sign. The non-breaking space is written as two adjacent literals because a
// hexadecimal escape takes in every hexadecimal digit after it, so "\xA05" would be one escape
// instead of a byte and a 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberFailure,
    testing::Values(
        ReadFailureCase{"Empty", "", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"BlanksOnly", " \t ", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"Word", "deux", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"LetterAmongDigits", "1a2", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"SignOnly", "-", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"SeparatorOnly", ",", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"TwoSeparators", "1,2,3", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"CommaAndFullStop", "1,2.3", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"CommaInEnglish", "2,5", &ENGLISH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"TwoSigns", "--1", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"BlankAfterSign", "- 5", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"BlankInside", "1 000", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"ExponentWithoutDigits", "1E", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"ExponentSignOnly", "1E+", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"ExponentOnly", "E5", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"Hexadecimal", "0x10", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"Infinity", "inf", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"NotANumber", "nan", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"TrailingSign", "5-", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"Brackets", "(5)", &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"NonBreakingSpace",
                        "1\xC2\xA0"
                        "5",
                        &FRENCH_FORMAT, FailureKind::BadNumber},
        ReadFailureCase{"BeyondDoubleRange", "1E309", &FRENCH_FORMAT, FailureKind::Overflow},
        ReadFailureCase{"NegativeBeyondRange", "-1E309", &FRENCH_FORMAT, FailureKind::Overflow},
        ReadFailureCase{"HugeExponent", "1E99999999999999999999", &FRENCH_FORMAT,
                        FailureKind::Overflow}),
    [](const auto& info) { return info.param.name; });

TEST(ReadNumber, EmbeddedNulIsNotANumber) {
    // The explicit length of 2 keeps the NUL in the view. Built from the bare literal, the view
    // would stop after the "1" and the text would read as a valid number.
    EXPECT_EQ(failureOf([] { readNumber(std::string_view("1\0", 2), FRENCH_FORMAT); }),
              FailureKind::BadNumber);
}

TEST(ReadNumber, FourHundredDigitsOverflow) {
    // This makes 401 digits, the value 10^400, with no exponent written. The overflow therefore
    // has to be found from the digits alone.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(failureOf([&] { readNumber(huge, FRENCH_FORMAT); }), FailureKind::Overflow);
}

// Has no format field, since the whole table is read with the French one.
struct Integer16Case {
    const char* name;
    const char* text;
    std::int16_t expected;
};

class ReadInteger16 : public testing::TestWithParam<Integer16Case> {};

TEST_P(ReadInteger16, RoundsHalvesToEven) {
    EXPECT_EQ(readInteger16(GetParam().text, FRENCH_FORMAT), GetParam().expected);
}

// A tie goes to the even neighbour: 2,5 gives 2 but 3,5 gives 4, and 0,5 gives 0 while 0,5000001
// is past the tie and gives 1. Rounding comes before the range check, so -32768,5 is accepted: its
// even neighbour, -32768, is the smallest 16-bit value.
INSTANTIATE_TEST_SUITE_P(Cases, ReadInteger16,
                         testing::Values(Integer16Case{"TwoAndAHalf", "2,5", 2},
                                         Integer16Case{"ThreeAndAHalf", "3,5", 4},
                                         Integer16Case{"MinusTwoAndAHalf", "-2,5", -2},
                                         Integer16Case{"Half", "0,5", 0},
                                         Integer16Case{"MinusHalf", "-0,5", 0},
                                         Integer16Case{"JustAboveHalf", "0,5000001", 1},
                                         Integer16Case{"Largest", "32767", 32767},
                                         Integer16Case{"SmallestWithHalf", "-32768,5", -32768},
                                         Integer16Case{"Exponent", "1E4", 10000}),
                         [](const auto& info) { return info.param.name; });

TEST(ReadInteger16, FailsOutOfRangeOrNotANumber) {
    // The counterpart of the accepted -32768,5: this tie lies between 32767 and 32768, the even
    // one is 32768, and that no longer fits 16 bits.
    EXPECT_EQ(failureOf([] { readInteger16("32767,5", FRENCH_FORMAT); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { readInteger16("40000", FRENCH_FORMAT); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { readInteger16("-32769", FRENCH_FORMAT); }), FailureKind::Overflow);
    // This text is already beyond the range of doubles, not just of 16 bits, yet callers get the
    // same kind of failure for both.
    EXPECT_EQ(failureOf([] { readInteger16("1E309", FRENCH_FORMAT); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { readInteger16("", FRENCH_FORMAT); }), FailureKind::BadNumber);
    EXPECT_EQ(failureOf([] { readInteger16("   ", FRENCH_FORMAT); }), FailureKind::BadNumber);
    EXPECT_EQ(failureOf([] { readInteger16("mot", FRENCH_FORMAT); }), FailureKind::BadNumber);
}

TEST(NearestInteger16, RejectsBeyondRange) {
    EXPECT_EQ(nearestInteger16(-32768.5), -32768);
    EXPECT_EQ(nearestInteger16(32766.5), 32766);
    // Converting a double to an integer type that cannot hold it is undefined in C++, so a value
    // like this has to be refused while it is still a double.
    EXPECT_EQ(failureOf([] { nearestInteger16(1e300); }), FailureKind::Overflow);
    // Just past the tie at -32768.5, so the nearest whole number is -32769, one below the range.
    EXPECT_EQ(failureOf([] { nearestInteger16(-32768.6); }), FailureKind::Overflow);
}

struct TextCase {
    const char* name;
    double number;
    const NumberFormat* format;
    const char* expected;
};

class DoubleText : public testing::TestWithParam<TextCase> {};

TEST_P(DoubleText, ShowsFifteenDigits) {
    EXPECT_EQ(toText(GetParam().number, *GetParam().format), GetParam().expected);
}

// The number is first rounded to fifteen significant digits and loses its trailing zeros, which is
// why 0.1 + 0.2 shows as 0,3. The form is then chosen from the rounded value: plain from 0,0001 up
// to fifteen whole digits, with an exponent outside that. 999999999999999.6 has fifteen whole
// digits but rounds to 10^15, so it shows as 1E+15. An exponent carries its sign and at least two
// digits, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleText,
    testing::Values(
        TextCase{"OneThird", 1.0 / 3, &FRENCH_FORMAT, "0,333333333333333"},
        TextCase{"TwoThirds", 2.0 / 3, &FRENCH_FORMAT, "0,666666666666667"},
        TextCase{"TenthPlusTwoTenths", 0.1 + 0.2, &FRENCH_FORMAT, "0,3"},
        TextCase{"TwoAndAHalf", 2.5, &FRENCH_FORMAT, "2,5"},
        TextCase{"TwoAndAHalfInEnglish", 2.5, &ENGLISH_FORMAT, "2.5"},
        TextCase{"FakeSeparator", 2.5, &FAKE_FORMAT, "2#5"},
        TextCase{"Whole", 2, &FRENCH_FORMAT, "2"},
        TextCase{"Negative", -2.5, &FRENCH_FORMAT, "-2,5"},
        TextCase{"NegativeZero", -0.0, &FRENCH_FORMAT, "0"},
        TextCase{"FourteenDigitsPlain", 6400000.0 * 6400000.0, &FRENCH_FORMAT, "40960000000000"},
        TextCase{"FifteenDigitsPlain", 123456789012345, &FRENCH_FORMAT, "123456789012345"},
        TextCase{"SixteenDigitsExponent", 1234567890123456, &FRENCH_FORMAT, "1,23456789012346E+15"},
        TextCase{"RoundsUpToExponent", 999999999999999.6, &FRENCH_FORMAT, "1E+15"},
        TextCase{"SixE24", 6e24, &FRENCH_FORMAT, "6E+24"},
        TextCase{"SmallExponent", 1.5e-7, &FRENCH_FORMAT, "1,5E-07"},
        TextCase{"TenThousandthPlain", 0.0001, &FRENCH_FORMAT, "0,0001"},
        TextCase{"HundredThousandthExponent", 0.00001, &FRENCH_FORMAT, "1E-05"},
        TextCase{"ThreeDigitExponent", 1e100, &FRENCH_FORMAT, "1E+100"},
        TextCase{"LargestDouble", DBL_MAX, &FRENCH_FORMAT, "1,79769313486232E+308"},
        TextCase{"SmallestSubnormal", 4.9406564584124654e-324, &FRENCH_FORMAT,
                 "4,94065645841247E-324"},
        TextCase{"NegativeExponentForm", -6.02e23, &ENGLISH_FORMAT, "-6.02E+23"}),
    [](const auto& info) { return info.param.name; });

TEST(ValueText, EachKindHasItsForm) {
    EXPECT_EQ(toText(Value{}, FRENCH_FORMAT), "");
    // Text comes out as it was typed, with its blanks, its last zero and its full stop, even under
    // the French format. The format's separator is for real numbers, as in the 0,5 below.
    EXPECT_EQ(toText(Value::text(" 2.50 "), FRENCH_FORMAT), " 2.50 ");
    EXPECT_EQ(toText(Value::integer(-32768), FRENCH_FORMAT), "-32768");
    EXPECT_EQ(toText(Value::integer(0), FRENCH_FORMAT), "0");
    EXPECT_EQ(toText(Value::longInteger(6400000), FRENCH_FORMAT), "6400000");
    EXPECT_EQ(toText(Value::real(0.5), FRENCH_FORMAT), "0,5");
}

// Random doubles: the number text agrees with an independent formatting path, and reading
// a shortest-round-trip text gives the very same double back.
TEST(NumberTextProperty, AgreesWithIndependentFormattingOnRandomDoubles) {
    // The fixed seed repeats the same doubles on each run, so a failure can be reproduced.
    std::mt19937_64 random{20261213};
    for (int i = 0; i < 200000; ++i) {
        double number;
        const std::uint64_t bits = random();
        // Filling a double with random bits spreads the cases over all magnitudes, tiny and huge
        // alike, which a uniform range of values would not do. Some patterns are infinities or
        // NaNs and are skipped next.
        std::memcpy(&number, &bits, sizeof number);
        if (!std::isfinite(number)) continue;

        char exact[64];
        // Seventeen significant digits are enough to identify any double, so reading this text
        // must give back exactly the same number.
        std::snprintf(exact, sizeof exact, "%.17g", number);
        ASSERT_EQ(readNumber(exact, ENGLISH_FORMAT), number) << exact;

        char fifteen[64];
        // One digit before the point and fourteen after make the same fifteen significant digits
        // that toText shows. Both texts are then read back and compared as numbers, so differences
        // of layout do not matter here.
        std::snprintf(fifteen, sizeof fifteen, "%.14e", number);
        const double rounded = std::strtod(fifteen, nullptr);
        const std::string shown = toText(number, FRENCH_FORMAT);
        ASSERT_EQ(readNumber(shown, FRENCH_FORMAT), rounded == 0 ? 0.0 : rounded)
            << shown << " " << fifteen;
    }
}

// The Qt application switches the C library to the user's locale; numbers must not follow it.
TEST(NumberText, IgnoresTheCLibraryLocale) {
    // setlocale returns null when the system lacks the locale, and the test is then skipped, as it
    // would prove nothing. Under this locale the C library writes and reads a decimal comma, so
    // code that followed it would show 2,5 here.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) GTEST_SKIP() << "fr_FR.UTF-8 is not generated";
    const std::string shown = toText(2.5, ENGLISH_FORMAT);
    const double read = readNumber("2.5", ENGLISH_FORMAT);
    const std::string exponentForm = toText(1.5e-7, ENGLISH_FORMAT);
    // The locale belongs to the whole process, so it is put back before anything is checked. Tests
    // such as the random one above rely on printf and strtod using a full stop.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(shown, "2.5");
    EXPECT_EQ(read, 2.5);
    EXPECT_EQ(exponentForm, "1.5E-07");
}

}  // namespace
}  // namespace kalimbra

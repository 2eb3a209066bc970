// What the equation solvers state they found: readings, exact and computed roots, endings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/equation_solvers.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Here exactX and shownX may part ways: the exact solution can be stated when the shown one is
// absent, as for 32768.
void expectSameFound(const FirstDegreeOutcome& got, const FirstDegreeOutcome& want) {
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.exactX, want.exactX);
    // Compared bit for bit, so a third has to be written as the division -1.0 / 3 and not as a
    // rounded decimal.
    EXPECT_EQ(got.shownX, want.shownX);
}

void expectSameFound(const SecondDegreeOutcome& got, const SecondDegreeOutcome& want) {
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    // The discriminant and both lists of roots travel together in roots, so they are checked in
    // one call after the three readings.
    expectSameRoots(got.roots, want.roots);
}

namespace {

// The answers may be fewer than the questions when the run is expected to stop early, as with the
// single answer 40000.
OutcomeCase first(const char* name, std::vector<std::string> answers, Ending ending, int question,
                  FirstDegreeOutcome found) {
    return {name, solveFirstDegree, std::move(answers), outcome(ending, question, found)};
}

// A zero or a letter for a ends the run at once, so those cases give one answer. A letter for b
// does not: c is still asked, and those cases give all three.
OutcomeCase second(const char* name, std::vector<std::string> answers, Ending ending, int question,
                   SecondDegreeOutcome found) {
    return {name, solveSecondDegree, std::move(answers), outcome(ending, question, found)};
}

class FirstDegreeOutcomes : public OutcomeTable {};
TEST_P(FirstDegreeOutcomes, StatesWhatItFound) {
    expectStatedOutcome<FirstDegreeOutcome>(GetParam());
}

// The solution is x = -b/a with both coefficients first rounded to 16-bit whole numbers: 2,5 and
// 3,5 become 2 and 4, so x is -2 and not -1,4. Dividing 5 by zero and zero by zero end
// differently, as DivisionByZero and Overflow. Negating -32768 gives 32768, one above the range,
// so the exact x is stated without a shown one. With 40000 the reading keeps its exact value but
// has none to calculate with, and b stays an empty reading.
INSTANTIATE_TEST_SUITE_P(
    Worked, FirstDegreeOutcomes,
    testing::Values(
        first("WholeSolution", {"2", "-6"}, Ending::Answered, 0,
              {reading("2", "2", 2), reading("-6", "-6", -6), fraction("3"), 3.0}),
        first("ThirdShownAsDecimal", {"3", "1"}, Ending::Answered, 0,
              {reading("3", "3", 3), reading("1", "1", 1), fraction("-1", "3"), -1.0 / 3}),
        // The exact x is the one of the rounded coefficients, as the solver works with them.
        first("HalvesRoundedToEven", {"2,5", "3,5"}, Ending::Answered, 0,
              {reading("2,5", "5/2", 2), reading("3,5", "7/2", 4), fraction("-2"), -2.0}),
        first("NoSolution", {"0", "5"}, Ending::DivisionByZero, 0,
              {reading("0", "0", 0), reading("5", "5", 5), std::nullopt, std::nullopt}),
        first("ZeroByZero", {"0", "0"}, Ending::Overflow, 0,
              {reading("0", "0", 0), reading("0", "0", 0), std::nullopt, std::nullopt}),
        first("NegatingTheSmallest", {"1", "-32768"}, Ending::Overflow, 0,
              {reading("1", "1", 1), reading("-32768", "-32768", -32768), fraction("32768"),
               std::nullopt}),
        first("BeyondSixteenBits", {"40000"}, Ending::Overflow, 0,
              {reading("40000", "40000", std::nullopt), {}, std::nullopt, std::nullopt}),
        first("LetterForA", {"x", "1"}, Ending::BadNumber, 1,
              {reading("x", nullptr, std::nullopt), {}, std::nullopt, std::nullopt}),
        first("LetterForB", {"1", "y"}, Ending::BadNumber, 2,
              {reading("1", "1", 1), reading("y", nullptr, std::nullopt), std::nullopt,
               std::nullopt})),
    [](const auto& info) { return info.param.name; });

// 10^400 - 4: b² - 4ac for b = 1E200, beyond the doubles but not beyond the exact numbers.
const std::string BEYOND_DOUBLES = std::string(399, '9') + "6";

class SecondDegreeOutcomes : public OutcomeTable {};
// Coefficients are used here as doubles and are not rounded to whole numbers, so 1E200 is a valid
// b and the limits met are those of the doubles.
TEST_P(SecondDegreeOutcomes, StatesWhatItFound) {
    expectStatedOutcome<SecondDegreeOutcome>(GetParam());
}

// The roots group holds the exact discriminant, its double, a flag that is false for the negative
// discriminant, the exact roots and the computed ones. The real root with minus the square root
// comes first: for 2, -3, -2 the discriminant is 9 + 16 = 25 and the roots are (3 - 5)/4 = -1/2,
// then (3 + 5)/4 = 2. The complex pair starts with the positive imaginary part. When b and c are
// both letters, question 2 is the one reported. A discriminant too large for a double is still
// stated exactly, but without roots.
INSTANTIATE_TEST_SUITE_P(
    Worked, SecondDegreeOutcomes,
    testing::Values(
        second("RationalRoots", {"2", "-3", "-2"}, Ending::Answered, 0,
               {reading("2", "2", 2),
                reading("-3", "-3", -3),
                reading("-2", "-2", -2),
                {fraction("25"),
                 25.0,
                 true,
                 {realRoot(radical(fraction("-1", "2"))), realRoot(radical(fraction("2")))},
                 {{-0.5, 0}, {2, 0}}}}),
        // Δ = 8 = 2²·2: the roots 1 ∓ √2.
        second("IrrationalRoots", {"1", "-2", "-1"}, Ending::Answered, 0,
               {reading("1", "1", 1),
                reading("-2", "-2", -2),
                reading("-1", "-1", -1),
                {fraction("8"),
                 8.0,
                 true,
                 {realRoot(radical(fraction("1"), fraction("-1"), "2")),
                  realRoot(radical(fraction("1"), fraction("1"), "2"))},
                 {{(2 - std::sqrt(8.0)) / 2, 0}, {(2 + std::sqrt(8.0)) / 2, 0}}}}),
        // A negative a puts the larger root first, as the calculation does.
        second("NegativeLeadingCoefficient", {"-1", "0", "3"}, Ending::Answered, 0,
               {reading("-1", "-1", -1),
                reading("0", "0", 0),
                reading("3", "3", 3),
                {fraction("12"),
                 12.0,
                 true,
                 {realRoot(radical(fraction("0"), fraction("1"), "3")),
                  realRoot(radical(fraction("0"), fraction("-1"), "3"))},
                 {{std::sqrt(12.0) / 2, 0}, {-std::sqrt(12.0) / 2, 0}}}}),
        second("ComplexRoots", {"1", "2", "5"}, Ending::Answered, 0,
               {reading("1", "1", 1),
                reading("2", "2", 2),
                reading("5", "5", 5),
                {fraction("-16"),
                 -16.0,
                 false,
                 {{radical(fraction("-1")), radical(fraction("2"))},
                  {radical(fraction("-1")), radical(fraction("-2"))}},
                 {{-1, 2}, {-1, -2}}}}),
        second("ZeroLeadingCoefficient", {"0"}, Ending::Refused, 1,
               {reading("0", "0", 0), {}, {}, {}}),
        second("LetterForA", {"a"}, Ending::BadNumber, 1,
               {reading("a", nullptr, std::nullopt), {}, {}, {}}),
        // b is asked before c and read before it too.
        second(
            "LetterForB", {"1", "x", "2"}, Ending::BadNumber, 2,
            {reading("1", "1", 1), reading("x", nullptr, std::nullopt), reading("2", "2", 2), {}}),
        second("LetterForBAndC", {"1", "x", "y"}, Ending::BadNumber, 2,
               {reading("1", "1", 1),
                reading("x", nullptr, std::nullopt),
                reading("y", nullptr, std::nullopt),
                {}}),
        second(
            "LetterForC", {"1", "2", "y"}, Ending::BadNumber, 3,
            {reading("1", "1", 1), reading("2", "2", 2), reading("y", nullptr, std::nullopt), {}}),
        // b² overflows before the letter for c is read.
        second("OverflowBeforeTheLetter", {"1", "1E200", "y"}, Ending::Overflow, 0,
               {reading("1", "1", 1),
                reading("1E200", ("1" + std::string(200, '0')).c_str(), 1e200),
                reading("y", nullptr, std::nullopt),
                {}}),
        second("DiscriminantBeyondDoubles", {"1", "1E200", "1"}, Ending::Overflow, 0,
               {reading("1", "1", 1),
                reading("1E200", ("1" + std::string(200, '0')).c_str(), 1e200),
                reading("1", "1", 1),
                {Rational{BEYOND_DOUBLES, "1"}, std::nullopt, true, {}, {}}})),
    [](const auto& info) { return info.param.name; });

// The exact discriminant comes from the decimals typed, not from the doubles near them.
TEST(SecondDegreeExactly, WorksOnTheDecimalsTyped) {
    // None of 0,1, 0,3 and the discriminant 0,61 has an exact binary form. Exact arithmetic
    // started from the doubles would end in a fraction over a power of two, never in 61/100.
    const auto stated = outcomeOf(solveSecondDegree, {"0,5", "0,1", "-0,3"}, FRENCH_FORMAT);
    // Has to be an ASSERT: the next line dereferences the optional, which must not happen when
    // nothing was stated.
    ASSERT_TRUE(stated.has_value());
    // A reference into stated, not a copy, so it is valid for as long as stated lives. std::get
    // throws if the outcome is of another kind, which fails the test.
    const auto& found = std::get<SecondDegreeOutcome>(stated->found);
    // 0,01 + 0,6 = 61/100; the roots are -1/10 ∓ (1/10)·√61.
    EXPECT_EQ(found.roots.exactDiscriminant, fraction("61", "100"));
    // Vectors compare in order, so the root with minus the square root must come first here too.
    EXPECT_EQ(found.roots.exact,
              (std::vector<ExactComplex>{
                  realRoot(radical(fraction("-1", "10"), fraction("-1", "10"), "61")),
                  realRoot(radical(fraction("-1", "10"), fraction("1", "10"), "61"))}));
}

}  // namespace
}  // namespace kalimbra

// What the combustion balancers state they found: the counts read, the coefficients as the
// message shows them, exact and cleared of fractions when the counts are whole 64-bit numbers.
#include <gtest/gtest.h>

#include <optional>

#include "chemistry/combustion.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Readable failures: the ending, the counts and every coefficient.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "ending " << static_cast<int>(outcome.ending) << ", question " << outcome.question;
    // A null result means `found` holds another kind of outcome; the ending and the question
    // already written are then the whole description.
    const auto* combustion = std::get_if<CombustionOutcome>(&outcome.found);
    if (!combustion) return;
    for (const MeasureReading& input : combustion->inputs) {
        *out << ", " << input.name << " \"" << input.reading.typed << "\"";
        // An empty `used` means the text gave no number, so the typed text stands alone: `x
        // "deux"` against `x "2" = 2`.
        if (input.reading.used) *out << " = " << *input.reading.used;
    }
    *out << ", computed";
    // At the stream's default precision of six significant digits, two coefficients that differ
    // further out look the same in a failure message.
    for (const double coefficient : combustion->coefficients) *out << " " << coefficient;
    *out << ", exact";
    // Without an exact form this list and the cleared one are empty and their labels stand bare,
    // which tells that case apart from a wrong fraction.
    for (const Rational& coefficient : combustion->exactCoefficients)
        *out << " " << coefficient.text();
    *out << ", cleared";
    for (const Rational& coefficient : combustion->clearedCoefficients)
        *out << " " << coefficient.text();
}

namespace {

using Fuel = CombustionOutcome::Fuel;

// `used` is the number expected from `typed`: 2.5 for "2,5", nullopt when the text is a word, is
// empty or exceeds the range of a double, as "1E309" does.
MeasureReading atoms(const char* name, const char* typed, std::optional<double> used) {
    return {name, "", Reading{typed, std::nullopt, used}};
}

std::vector<Rational> rationals(std::initializer_list<const char*> texts) {
    std::vector<Rational> parsed;
    // The parse result is dereferenced unchecked, so each literal in a row must be one that
    // fromText accepts, such as "7/2" or "-3". An empty list gives an empty vector.
    for (const char* text : texts) parsed.push_back(*Rational::fromText(text));
    return parsed;
}

// Fuel, O2, CO2, H2O: as computed, exact, cleared of fractions.
Outcome balanced(Fuel fuel, std::vector<MeasureReading> inputs, std::vector<double> computed,
                 std::initializer_list<const char*> exact = {},
                 std::initializer_list<const char*> cleared = {}) {
    // Question 0 means that no answer is to blame. Rows that leave out the last two lists expect
    // them empty: the doubles were computed, but the counts were not whole 64-bit numbers or a
    // product of them did not fit.
    return {Ending::Answered, 0,
            CombustionOutcome{fuel, std::move(inputs), std::move(computed), rationals(exact),
                              rationals(cleared)}};
}

// A failed run still states its inputs, but all three coefficient lists stay empty. `question`
// counts from 1 in the order asked, so 2 blames y; the overflow rows expect 0 because no single
// question is named.
Outcome ended(Ending ending, int question, Fuel fuel, std::vector<MeasureReading> inputs) {
    return {ending, question, CombustionOutcome{fuel, std::move(inputs), {}, {}, {}}};
}

class CombustionOutcomes : public testing::TestWithParam<OutcomeCase> {};

TEST_P(CombustionOutcomes, StatesWhatItFound) {
    const OutcomeCase& row = GetParam();
    // The French format makes the comma the decimal sign, which is why "2,5" is expected to read
    // as 2.5.
    EXPECT_EQ(outcomeOf(row.action, row.answers, FRENCH_FORMAT), row.expected);
}

// x must come before y in the answers: they are given in the order asked, and the question numbers
// in the failing rows depend on it.
OutcomeCase hydrocarbon(const char* name, const char* x, const char* y, Outcome expected) {
    return {name, balanceHydrocarbonCombustion, {x, y}, std::move(expected)};
}
OutcomeCase alcohol(const char* name, const char* n, Outcome expected) {
    return {name, balanceAlcoholCombustion, {n}, std::move(expected)};
}

constexpr Fuel HYDROCARBON = Fuel::Hydrocarbon;
constexpr Fuel ALCOHOL = Fuel::Alcohol;

// The expected coefficients are 1, x + y/4, x and y/2. Ethane gives 2 + 6/4 = 7/2 oxygen and 6/2 =
// 3 water, and doubling clears the half: 2, 7, 4, 6. With x = 1E20 the added 4/4 = 1 is lost,
// since doubles of that size lie thousands apart. In the last row both counts are read, but
// 1.7e308 + 0.425e308 exceeds the largest double, about 1.797e308, so the run ends in overflow
// with both `used` values present.
INSTANTIATE_TEST_SUITE_P(
    Hydrocarbon, CombustionOutcomes,
    testing::Values(
        hydrocarbon("Ethane", "2", "6",
                    balanced(HYDROCARBON, {atoms("x", "2", 2), atoms("y", "6", 6)}, {1, 3.5, 2, 3},
                             {"1", "7/2", "2", "3"}, {"2", "7", "4", "6"})),
        hydrocarbon("Methane", "1", "4",
                    balanced(HYDROCARBON, {atoms("x", "1", 1), atoms("y", "4", 4)}, {1, 2, 1, 2},
                             {"1", "2", "1", "2"}, {"1", "2", "1", "2"})),
        // x + y/4 = 7/4 and y/2 = 3/2: cleared by 4.
        hydrocarbon("QuartersClearedByFour", "1", "3",
                    balanced(HYDROCARBON, {atoms("x", "1", 1), atoms("y", "3", 3)},
                             {1, 1.75, 1, 1.5}, {"1", "7/4", "1", "3/2"}, {"4", "7", "4", "6"})),
        hydrocarbon("LeadingZeroReadAsTwo", "02", "6",
                    balanced(HYDROCARBON, {atoms("x", "02", 2), atoms("y", "6", 6)}, {1, 3.5, 2, 3},
                             {"1", "7/2", "2", "3"}, {"2", "7", "4", "6"})),
        hydrocarbon("DecimalsHaveNoExactCounts", "2,5", "5",
                    balanced(HYDROCARBON, {atoms("x", "2,5", 2.5), atoms("y", "5", 5)},
                             {1, 3.75, 2.5, 2.5})),
        hydrocarbon("CountBeyondSixtyFourBits", "1E20", "4",
                    balanced(HYDROCARBON, {atoms("x", "1E20", 1e20), atoms("y", "4", 4)},
                             {1, 1e20, 1e20, 2})),
        // 9e18 fits 64 bits, 4 × 9e18 does not.
        hydrocarbon("QuadrupleBeyondSixtyFourBits", "9E18", "0",
                    balanced(HYDROCARBON, {atoms("x", "9E18", 9e18), atoms("y", "0", 0)},
                             {1, 9e18, 9e18, 0})),
        hydrocarbon("WordForX", "deux", "6",
                    ended(Ending::BadNumber, 1, HYDROCARBON,
                          {atoms("x", "deux", std::nullopt), atoms("y", "6", 6)})),
        hydrocarbon("CancelAtY", "2", "",
                    ended(Ending::BadNumber, 2, HYDROCARBON,
                          {atoms("x", "2", 2), atoms("y", "", std::nullopt)})),
        // y is read first, by its quarter.
        hydrocarbon("WordsForBoth", "deux", "six",
                    ended(Ending::BadNumber, 2, HYDROCARBON,
                          {atoms("x", "deux", std::nullopt), atoms("y", "six", std::nullopt)})),
        hydrocarbon("QuarterOfYOverflowsBeforeXIsRead", "abc", "1E309",
                    ended(Ending::Overflow, 0, HYDROCARBON,
                          {atoms("x", "abc", std::nullopt), atoms("y", "1E309", std::nullopt)})),
        hydrocarbon("SumBeyondDoubles", "1,7E308", "1,7E308",
                    ended(Ending::Overflow, 0, HYDROCARBON,
                          {atoms("x", "1,7E308", 1.7e308), atoms("y", "1,7E308", 1.7e308)}))),
    [](const auto& info) { return std::string{info.param.name}; });

INSTANTIATE_TEST_SUITE_P(
    Alcohol, CombustionOutcomes,
    testing::Values(
        alcohol("Methanol", "1",
                balanced(ALCOHOL, {atoms("n", "1", 1)}, {1, 1.5, 1, 2}, {"1", "3/2", "1", "2"},
                         {"2", "3", "2", "4"})),
        alcohol("Ethanol", "2",
                balanced(ALCOHOL, {atoms("n", "2", 2)}, {1, 3, 2, 3}, {"1", "3", "2", "3"},
                         {"1", "3", "2", "3"})),
        alcohol("NegativeIsComputed", "-2",
                balanced(ALCOHOL, {atoms("n", "-2", -2)}, {1, -3, -2, -1}, {"1", "-3", "-2", "-1"},
                         {"1", "-3", "-2", "-1"})),
        alcohol("DecimalHasNoExactCount", "1,5",
                balanced(ALCOHOL, {atoms("n", "1,5", 1.5)}, {1, 2.25, 1.5, 2.5})),
        // 4e18 fits 64 bits, 3 × 4e18 does not.
        alcohol("TripleBeyondSixtyFourBits", "4E18",
                balanced(ALCOHOL, {atoms("n", "4E18", 4e18)}, {1, 6e18, 4e18, 4e18 + 1})),
        alcohol("WordInsteadOfNumber", "trois",
                ended(Ending::BadNumber, 1, ALCOHOL, {atoms("n", "trois", std::nullopt)})),
        alcohol("TripleBeyondDoubles", "7E307",
                ended(Ending::Overflow, 0, ALCOHOL, {atoms("n", "7E307", 7e307)}))),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra

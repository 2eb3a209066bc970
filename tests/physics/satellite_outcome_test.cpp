// What the satellite calculators state they found: the answers read, the constants used, the
// results with their units, and how each run ended.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics/satellite_calculators.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Readable failures: the ending and every measure of the outcome.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "ending " << static_cast<int>(outcome.ending) << ", question " << outcome.question;
    // get_if gives null for an outcome that holds another kind of result, and the text then ends
    // after the question.
    const auto* satellite = std::get_if<SatelliteOutcome>(&outcome.found);
    if (!satellite) return;
    *out << ", quantity " << static_cast<int>(satellite->quantity) << ", name \""
         << satellite->satelliteName << "\"";
    for (const MeasureReading& input : satellite->inputs) {
        *out << ", " << input.name << " [" << input.unit << "] \"" << input.reading.typed << "\"";
        // An answer that gave no number prints its typed text alone, as in d [m] "loin"; a usable
        // one adds the value, as in d [m] "0" = 0.
        if (input.reading.used) *out << " = " << *input.reading.used;
    }
    for (const auto* measures : {&satellite->constants, &satellite->results})
        for (const Measure& measure : *measures)
            *out << ", " << measure.name << " = " << measure.value << " " << measure.unit;
}

namespace {

using Quantity = SatelliteOutcome::Quantity;

// Builds one expected answer. used is empty in three kinds of row: a word such as "loin", a number
// too large for a double such as 1E309, and an answer that was not given, whose text is then "".
// The middle member of Reading is expected to stay empty throughout.
MeasureReading in(const char* name, const char* unit, const char* typed,
                  std::optional<double> used) {
    return {name, unit, Reading{typed, std::nullopt, used}};
}

// G, M and R as the calculators use them.
std::vector<Measure> earth() {
    // Order and values both count: agreeingResults gives room to results alone, so these constants
    // must equal the calculators' own exactly and in the order G, M, R.
    return {{"G", "m³·kg⁻¹·s⁻²", 6.67e-11}, {"M", "kg", 6e24}, {"R", "m", 6400000}};
}
std::vector<Measure> earthAndPi() {
    std::vector<Measure> constants = earth();
    // π has no unit and goes last. periodAtTheSurface uses the same 3.14, since the fuller 3.14159
    // would shift the period by about 0.05 %, far outside the tolerance of 1e-12.
    constants.push_back({"π", "", 3.14});
    return constants;
}

// Question counts the answers from 1 and is 0 when no single answer is to blame. The failing rows
// leave results and name at their defaults: a run that fails is expected to state neither, even
// where "Sat" is among its answers, but it still lists the inputs it read.
Outcome outcome(Ending ending, int question, Quantity quantity, std::vector<MeasureReading> inputs,
                std::vector<Measure> constants, std::vector<Measure> results = {},
                std::string name = {}) {
    // Braces fill the members by position, so this order must follow the declarations of Outcome
    // and SatelliteOutcome.
    return {ending, question,
            SatelliteOutcome{quantity, std::move(inputs), std::move(constants), std::move(results),
                             std::move(name)}};
}
// Short form for a run that ends well under the name "Sat", which the row must then give as its
// last answer. A row with another name, such as SpeedKeepsTheNameAsTyped, calls outcome directly.
Outcome answered(Quantity quantity, std::vector<MeasureReading> inputs,
                 std::vector<Measure> constants, std::vector<Measure> results) {
    return outcome(Ending::Answered, 0, quantity, std::move(inputs), std::move(constants),
                   std::move(results), "Sat");
}

// The expected results come from the physics worked by hand or in long double: a computed
// result that agrees to twelve digits is taken as the expected one, then the whole outcome must
// be equal.
std::optional<Outcome> agreeingResults(std::optional<Outcome> actual, const Outcome& expected) {
    // A run without an outcome goes back empty, and the comparison in the test then fails instead
    // of a missing value being read here.
    if (!actual) return actual;
    auto* found = std::get_if<SatelliteOutcome>(&actual->found);
    const auto* wanted = std::get_if<SatelliteOutcome>(&expected.found);
    // With another kind of outcome or a different number of results there is nothing to pair up.
    // Returning actual untouched keeps the mismatch for the comparison, and the check also keeps
    // the loop inside both lists.
    if (!found || !wanted || found->results.size() != wanted->results.size()) return actual;
    for (std::size_t i = 0; i < found->results.size(); ++i) {
        const double want = wanted->results[i].value;
        // The allowance is relative: 5e-9 around a speed of 5000, about 0.06 around an energy of
        // -62531250000, where fabs keeps the bound positive. An expected 0 would need an exact
        // match, and a NaN fails this comparison and stays as it is. Just the value is replaced,
        // so a wrong name, unit or order still shows.
        if (std::fabs(found->results[i].value - want) <= 1e-12 * std::fabs(want))
            found->results[i].value = want;
    }
    return actual;
}

class SatelliteOutcomes : public testing::TestWithParam<OutcomeCase> {};

// Runs the row's calculator on its scripted answers, lets agreeingResults absorb rounding in the
// results, then compares the whole outcome, typed texts and ending included.
TEST_P(SatelliteOutcomes, StatesWhatItFound) {
    const OutcomeCase& row = GetParam();
    // The left side is optional and the right is not: an empty optional is unequal to the expected
    // outcome, so a calculator that states nothing fails. Under the French format "0,5" is read as
    // 0.5.
    EXPECT_EQ(agreeingResults(outcomeOf(row.action, row.answers, FRENCH_FORMAT), row.expected),
              row.expected);
}

// G·M = 6.67e-11 × 6e24 = 4.002e14.
constexpr long double GM = 4.002e14L;
// Same radius in metres as in earth(). The L suffix selects the long double overload of std::sqrt,
// so where that type is wider the expected figures are rounded to double once, at the end.
constexpr long double RADIUS = 6400000.0L;

// R / GM is about 1.5992e-8 and its root about 1.2646e-4, so 2 × 3.14 × 6400000 × 1.2646e-4 gives
// about 5083 s.
double periodAtTheSurface() {
    // 2π √(R³ / GM) written as 2π R √(R / GM).
    return static_cast<double>(2 * 3.14L * RADIUS * std::sqrt(RADIUS / GM));
}

// The rows separate the endings. For the speed, d = -6400000 makes R + d zero (DivisionByZero) and
// -7000000 makes it -600000, with no real root (InvalidArgument). 1E309 fails on being read and
// has no used value, whereas 1E200 is a valid double whose square overflows, so its value stays.
// Choice 1 computes v² / r = 10² / 4 = 25, choice 0 uses GM / (R + d)², and choice 2 ends Answered
// with no results. Answers that run out are read as empty text and blamed by number. Row names
// become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SatelliteOutcomes,
    testing::Values(
        // GM / (R + d) = 4.002e14 / 16008000 = 25e6.
        OutcomeCase{"SpeedOfFiveThousand",
                    computeSpeed,
                    {"9608000", "Sat"},
                    answered(Quantity::Speed, {in("d", "m", "9608000", 9608000)}, earth(),
                             {{"v", "m/s", 5000}})},
        OutcomeCase{"SpeedAtTheSurface",
                    computeSpeed,
                    {"0", "Sat"},
                    answered(Quantity::Speed, {in("d", "m", "0", 0)}, earth(),
                             {{"v", "m/s", static_cast<double>(std::sqrt(GM / RADIUS))}})},
        OutcomeCase{
            "SpeedKeepsTheNameAsTyped",
            computeSpeed,
            {"9608000", " 12,50 "},
            outcome(Ending::Answered, 0, Quantity::Speed, {in("d", "m", "9608000", 9608000)},
                    earth(), {{"v", "m/s", 5000}}, " 12,50 ")},
        OutcomeCase{"WordAsDistance",
                    computeSpeed,
                    {"loin", "Sat"},
                    outcome(Ending::BadNumber, 1, Quantity::Speed,
                            {in("d", "m", "loin", std::nullopt)}, earth())},
        OutcomeCase{"DistanceAtTheEarthCentre",
                    computeSpeed,
                    {"-6400000", "Sat"},
                    outcome(Ending::DivisionByZero, 0, Quantity::Speed,
                            {in("d", "m", "-6400000", -6400000)}, earth())},
        OutcomeCase{"DistanceBelowTheCentre",
                    computeSpeed,
                    {"-7000000", "Sat"},
                    outcome(Ending::InvalidArgument, 0, Quantity::Speed,
                            {in("d", "m", "-7000000", -7000000)}, earth())},
        OutcomeCase{"DistanceBeyondDoubles",
                    computeSpeed,
                    {"1E309", "Sat"},
                    outcome(Ending::Overflow, 0, Quantity::Speed,
                            {in("d", "m", "1E309", std::nullopt)}, earth())},
        // GM / v² − R = 400200000 − 6400000 m.
        OutcomeCase{"AltitudeAtOneThousand",
                    computeAltitude,
                    {"1000", "Sat"},
                    answered(Quantity::Altitude, {in("v", "m/s", "1000", 1000)}, earth(),
                             {{"h", "km", 393800}, {"h", "m", 393800000}})},
        OutcomeCase{"AltitudeAtThreeThousand",
                    computeAltitude,
                    {"3000", "Sat"},
                    answered(Quantity::Altitude, {in("v", "m/s", "3000", 3000)}, earth(),
                             {{"h", "km", static_cast<double>((GM / 9e6L - RADIUS) / 1000)},
                              {"h", "m", static_cast<double>(GM / 9e6L - RADIUS)}})},
        OutcomeCase{"StandingStill",
                    computeAltitude,
                    {"0", "Sat"},
                    outcome(Ending::DivisionByZero, 0, Quantity::Altitude, {in("v", "m/s", "0", 0)},
                            earth())},
        OutcomeCase{"SquareBeyondDoubles",
                    computeAltitude,
                    {"1E200", "Sat"},
                    outcome(Ending::Overflow, 0, Quantity::Altitude,
                            {in("v", "m/s", "1E200", 1e200)}, earth())},
        OutcomeCase{"PeriodAtTheSurface",
                    computePeriod,
                    {"0", "Sat"},
                    answered(Quantity::Period, {in("h", "m", "0", 0)}, earthAndPi(),
                             {{"T", "s", periodAtTheSurface()}})},
        OutcomeCase{"WordAsAltitude",
                    computePeriod,
                    {"haut", "Sat"},
                    outcome(Ending::BadNumber, 1, Quantity::Period,
                            {in("h", "m", "haut", std::nullopt)}, earthAndPi())},
        // G·m·M / R = 4.002e17 / 6.4e6 = 62531250000.
        OutcomeCase{"EnergiesOfAThousandKilograms",
                    computeEnergies,
                    {"1000", "0", "Sat"},
                    answered(Quantity::Energies,
                             {in("m", "kg", "1000", 1000), in("h", "m", "0", 0)}, earth(),
                             {{"Ep", "J", -62531250000.0},
                              {"Ec", "J", 31265625000.0},
                              {"E", "J", -31265625000.0}})},
        OutcomeCase{
            "EnergiesOfHalfAKilogram",
            computeEnergies,
            {"0,5", "0", "Sat"},
            answered(Quantity::Energies, {in("m", "kg", "0,5", 0.5), in("h", "m", "0", 0)}, earth(),
                     {{"Ep", "J", -31265625.0}, {"Ec", "J", 15632812.5}, {"E", "J", -15632812.5}})},
        OutcomeCase{"WordAsMass",
                    computeEnergies,
                    {"abc", "0", "Sat"},
                    outcome(Ending::BadNumber, 1, Quantity::Energies,
                            {in("m", "kg", "abc", std::nullopt), in("h", "m", "0", 0)}, earth())},
        OutcomeCase{
            "WordAsOrbit",
            computeEnergies,
            {"1000", "haut", "Sat"},
            outcome(Ending::BadNumber, 2, Quantity::Energies,
                    {in("m", "kg", "1000", 1000), in("h", "m", "haut", std::nullopt)}, earth())},
        OutcomeCase{
            "WordsAsMassAndOrbit",
            computeEnergies,
            {"abc", "haut", "Sat"},
            outcome(Ending::BadNumber, 1, Quantity::Energies,
                    {in("m", "kg", "abc", std::nullopt), in("h", "m", "haut", std::nullopt)},
                    earth())},
        // The heavy product fails before the orbit is read: no question is named.
        OutcomeCase{
            "HeavyProductBeforeAWordAsOrbit",
            computeEnergies,
            {"1E300", "haut", "Sat"},
            outcome(Ending::Overflow, 0, Quantity::Energies,
                    {in("m", "kg", "1E300", 1e300), in("h", "m", "haut", std::nullopt)}, earth())},
        OutcomeCase{
            "EnergiesAtTheEarthCentre",
            computeEnergies,
            {"1000", "-6400000", "Sat"},
            outcome(Ending::DivisionByZero, 0, Quantity::Energies,
                    {in("m", "kg", "1000", 1000), in("h", "m", "-6400000", -6400000)}, earth())},
        // The speed and radius need no constant.
        OutcomeCase{
            "AccelerationFromSpeedAndRadius",
            computeAcceleration,
            {"1", "10", "4", "Sat"},
            answered(Quantity::Acceleration,
                     {in("choix", "", "1", 1), in("v", "m/s", "10", 10), in("r", "m", "4", 4)}, {},
                     {{"a", "m/s²", 25}})},
        // GM / R² = 4.002e14 / 4.096e13.
        OutcomeCase{
            "AccelerationAtTheSurface",
            computeAcceleration,
            {"0", "0", "Sat"},
            answered(Quantity::Acceleration, {in("choix", "", "0", 0), in("d", "m", "0", 0)},
                     earth(), {{"a", "m/s²", 9.7705078125}})},
        OutcomeCase{"OtherChoiceHasNoResult",
                    computeAcceleration,
                    {"2", "Sat"},
                    answered(Quantity::Acceleration, {in("choix", "", "2", 2)}, {}, {})},
        OutcomeCase{"LetterAsChoice",
                    computeAcceleration,
                    {"a", "10", "4", "Sat"},
                    outcome(Ending::BadNumber, 1, Quantity::Acceleration,
                            {in("choix", "", "a", std::nullopt)}, {})},
        OutcomeCase{"LetterAsSpeed",
                    computeAcceleration,
                    {"1", "v", "r", "Sat"},
                    outcome(Ending::BadNumber, 2, Quantity::Acceleration,
                            {in("choix", "", "1", 1), in("v", "m/s", "v", std::nullopt),
                             in("r", "m", "r", std::nullopt)},
                            {})},
        OutcomeCase{"CancelAtRadius",
                    computeAcceleration,
                    {"1", "10"},
                    outcome(Ending::BadNumber, 3, Quantity::Acceleration,
                            {in("choix", "", "1", 1), in("v", "m/s", "10", 10),
                             in("r", "m", "", std::nullopt)},
                            {})},
        OutcomeCase{
            "ZeroRadius",
            computeAcceleration,
            {"1", "10", "0", "Sat"},
            outcome(Ending::DivisionByZero, 0, Quantity::Acceleration,
                    {in("choix", "", "1", 1), in("v", "m/s", "10", 10), in("r", "m", "0", 0)}, {})},
        OutcomeCase{"CancelAtDistance",
                    computeAcceleration,
                    {"0"},
                    outcome(Ending::BadNumber, 2, Quantity::Acceleration,
                            {in("choix", "", "0", 0), in("d", "m", "", std::nullopt)}, earth())}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra

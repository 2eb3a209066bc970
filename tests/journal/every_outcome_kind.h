// One outcome of each kind, every field away from its default: what the journal's tests write,
// read back and spoil.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "core/outcome.h"

namespace kalimbra::testing_outcomes {

// The text must be one that Rational::fromText accepts, such as "5/2" or "-6/7", because the
// result is dereferenced without a check.
inline Rational ratio(const char* text) {
    return *Rational::fromText(text);
}

// One number in three forms: the text as typed, its exact fraction and the double used in
// computing. For example "2,5", "5/2" and 2.5; the typed text keeps its decimal comma, while the
// fraction is parsed here.
inline Reading reading(const char* typed, const char* exact, double used) {
    return {typed, ratio(exact), used};
}

// Shared by the second-degree and the sum-and-product entries. The fields are filled independently
// and do not solve one equation, so nothing should be computed from them.
inline QuadraticRoots someRoots() {
    // The exact discriminant is 8 and the double beside it is the next one above 8, so swapping
    // the two, or writing the double with only 15 digits, shows as a difference.
    return {.exactDiscriminant = ratio("8"),
            .discriminant = 8.000000000000002,
            .real = false,
            .exact = {{{ratio("1/2"), ratio("-1/3"), "2"}, {ratio("7"), ratio("3/4"), "5"}},
                      {{ratio("-1/2"), ratio("1/3"), "3"}, {ratio("0"), ratio("1"), "6"}}},
            .computed = {{-0.41421356237309515, 0.1}, {2.414213562373095, -0.1}}};
}

// Pairs an outcome with the label that stands for it in test output.
struct KindCase {
    const char* name;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; otherwise a failure prints raw bytes instead of the name.
inline void PrintTo(const KindCase& tried, std::ostream* out) {
    *out << tried.name;
}

// One outcome of each kind, every field away from its default.
inline std::vector<KindCase> everyKind() {
    // The list is kept by hand: a new kind of outcome is covered once an entry is added here.
    // Endings and values need not agree, as in the linear system with ranks 1 and 2. Some values
    // sit at an edge: both ends of std::int16_t, a reading without its two numbers, and a name
    // holding quotes and a character that takes two UTF-16 units.
    return {
        {"firstDegree",
         {Ending::Answered, 0,
          FirstDegreeOutcome{reading("2,5", "5/2", 2.5), reading("-1", "-1", -1), ratio("2/5"),
                             0.4}}},
        {"secondDegree",
         {Ending::NoSolution, 2,
          SecondDegreeOutcome{reading("1", "1", 1), reading("-2", "-2", -2),
                              reading("-1", "-1", -1), someRoots()}}},
        {"linearSystem",
         {Ending::InfinitelyMany, 0,
          LinearSystemOutcome{
              .unknowns = 2,
              .typedEquations = {"1;2;3", "2 4 6"},
              .matrix = {{ratio("1"), ratio("2"), ratio("3")},
                         {ratio("2"), ratio("4"), ratio("-6/7")}},
              .rank = 1,
              .augmentedRank = 2,
              .solution = {{ratio("14/23"), 0.6086956521739131, true}, {ratio("-3"), -3, false}}}}},
        {"sumProduct",
         {Ending::Answered, 0,
          SumProductOutcome{reading("5", "5", 5), reading("6,25", "25/4", 6.25), someRoots()}}},
        {"complexOperation",
         {Ending::DivisionByZero, 0,
          ComplexOperationOutcome{ComplexOperationOutcome::Operation::Quotient,
                                  reading("1", "1", 1), reading("2", "2", 2),
                                  reading("-3", "-3", -3), reading("4", "4", 4), ratio("1/5"),
                                  ratio("-2/5"), std::int16_t{-32768}, std::int16_t{32767}}}},
        {"modulusArgument",
         {Ending::Overflow, 0,
          ModulusArgumentOutcome{reading("1", "1", 1), reading("-1", "-1", -1),
                                 Radical{ratio("0"), ratio("1"), "2"}, 1.4142135623730951,
                                 0.7071067811865476, -0.7071067811865475, ratio("-1/4")}}},
        {"satellite",
         {Ending::InvalidArgument, 0,
          SatelliteOutcome{SatelliteOutcome::Quantity::Acceleration,
                           {{"h", "km", reading("7000", "7000", 7000)},
                            {"m", "kg", {"abc", std::nullopt, std::nullopt}}},
                           {{"G", "N·m²/kg²", 6.67e-11}, {"π", "", 3.14159}},
                           {{"a", "N", 9.749169840648326}, {"v", "m/s", -7903.349363974359}},
                           "Jean \"d'Arc\" 😀"}}},
        {"combustion",
         {Ending::Refused, 1,
          CombustionOutcome{CombustionOutcome::Fuel::Alcohol,
                            {{"n", "", reading("2", "2", 2)}},
                            {1, 3, 2, 3},
                            {ratio("1"), ratio("3"), ratio("2"), ratio("3")},
                            {ratio("2"), ratio("7"), ratio("4"), ratio("6")}}}},
        {"elementLookup",
         {Ending::BadNumber, 1,
          ElementLookupOutcome{"Na", ElementLookupOutcome::Match::Symbol, 11, "Na", "Sodium",
                               "22,9886"}}},
    };
}

}  // namespace kalimbra::testing_outcomes

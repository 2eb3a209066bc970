// Worked examples of what a calculation states: answers in, the whole outcome out.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/calculator_action.h"
#include "support/transcript.h"

namespace kalimbra {

// Readable values in test failures.
inline void PrintTo(const Rational& value, std::ostream* out) {
    *out << value.text();
}
inline void PrintTo(const Radical& value, std::ostream* out) {
    *out << value.rational.text() << " + (" << value.coefficient.text() << ")√" << value.radicand;
}
inline void PrintTo(const ExactComplex& value, std::ostream* out) {
    PrintTo(value.real, out);
    *out << " + i·(";
    PrintTo(value.imaginary, out);
    *out << ')';
}
inline void PrintTo(const ComputedComplex& value, std::ostream* out) {
    *out << value.real << " + i·" << value.imaginary;
}
inline void PrintTo(const Reading& value, std::ostream* out) {
    *out << '"' << value.typed << "\" exact " << (value.exact ? value.exact->text() : "none")
         << " used " << (value.used ? std::to_string(*value.used) : "none");
}

struct OutcomeCase {
    const char* name;
    CalculatorAction action;
    std::vector<std::string> answers;
    Outcome expected;
};

// Test names in reports instead of the bytes of the case.
inline void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

inline Rational fraction(const char* numerator, const char* denominator = "1") {
    return {numerator, denominator};
}

/// An answer as read: typed, the exact decimal written ("5/2"; none: nullptr), the number used.
inline Reading reading(const char* typed, const char* exact, std::optional<double> used) {
    return {typed, exact ? Rational::fromText(exact) : std::nullopt, used};
}

/// rational + coefficient·√radicand; `rational` alone is a number without a root.
inline Radical radical(Rational rational, Rational coefficient = {}, const char* radicand = "1") {
    return {std::move(rational), std::move(coefficient), radicand};
}

/// A real root: imaginary part 0.
inline ExactComplex realRoot(Radical real) {
    return {std::move(real), Radical::of({})};
}

inline Outcome outcome(Ending ending, int question, Outcome::Found found) {
    return {ending, question, std::move(found)};
}

class OutcomeTable : public testing::TestWithParam<OutcomeCase> {};

/// The roots of a quadratic, field by field.
inline void expectSameRoots(const QuadraticRoots& got, const QuadraticRoots& want) {
    EXPECT_EQ(got.exactDiscriminant, want.exactDiscriminant);
    EXPECT_EQ(got.discriminant, want.discriminant);
    EXPECT_EQ(got.real, want.real);
    EXPECT_EQ(got.exact, want.exact);
    EXPECT_EQ(got.computed, want.computed);
}

/// The outcome stated on the case's answers must be the expected one; `expectSameFound`, which
/// each test gives for its own kind, compares field by field for readable failures.
template <class Found>
void expectStatedOutcome(const OutcomeCase& c) {
    const std::optional<Outcome> stated = outcomeOf(c.action, c.answers, FRENCH_FORMAT);
    ASSERT_TRUE(stated.has_value());
    EXPECT_EQ(stated->ending, c.expected.ending);
    EXPECT_EQ(stated->question, c.expected.question);
    const Found* got = std::get_if<Found>(&stated->found);
    ASSERT_NE(got, nullptr);
    expectSameFound(*got, std::get<Found>(c.expected.found));
    EXPECT_TRUE(*stated == c.expected);
}

}  // namespace kalimbra

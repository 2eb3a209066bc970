// What the complex-number calculations state they found: exact results beside the whole parts
// shown, the modulus as a root and the angle the message names.
#include <gtest/gtest.h>

#include <cmath>

#include "math/complex_numbers.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Compares field by field so that a failure names the field that differs. It stands outside the
// unnamed namespace and so has external linkage, unlike the helpers further down.
void expectSameFound(const ComplexOperationOutcome& got, const ComplexOperationOutcome& want) {
    EXPECT_EQ(got.operation, want.operation);
    EXPECT_EQ(got.real1, want.real1);
    EXPECT_EQ(got.imaginary1, want.imaginary1);
    EXPECT_EQ(got.real2, want.real2);
    EXPECT_EQ(got.imaginary2, want.imaginary2);
    // The exact parts and the shown ones are separate findings: 11/25 is stated exactly while 0 is
    // shown. Either can be absent, and an absent value equals only another absent one.
    EXPECT_EQ(got.exactReal, want.exactReal);
    EXPECT_EQ(got.exactImaginary, want.exactImaginary);
    EXPECT_EQ(got.shownReal, want.shownReal);
    EXPECT_EQ(got.shownImaginary, want.shownImaginary);
}

void expectSameFound(const ModulusArgumentOutcome& got, const ModulusArgumentOutcome& want) {
    EXPECT_EQ(got.real, want.real);
    EXPECT_EQ(got.imaginary, want.imaginary);
    // These doubles are compared with no tolerance, so the expected values must follow the same
    // arithmetic as the calculation. Writing std::sqrt(0.5) for 1 / std::sqrt(2.0) would differ in
    // the last bit and fail.
    EXPECT_EQ(got.exactModulus, want.exactModulus);
    EXPECT_EQ(got.modulus, want.modulus);
    EXPECT_EQ(got.cosine, want.cosine);
    EXPECT_EQ(got.sine, want.sine);
    EXPECT_EQ(got.argumentOverPi, want.argumentOverPi);
}

namespace {

using Operation = ComplexOperationOutcome::Operation;

// The whole answers, each read as itself.
Reading whole(const char* typed) {
    // The same text serves as the typed answer and as its exact value, which holds for whole
    // numbers alone. For "2,5" std::stod would stop at the comma, or depend on the locale, so such
    // answers spell out their three values with reading().
    return reading(typed, typed, std::stod(typed));
}

// The question number counts from 1 and names the answer at fault; it is 0 when the ending is not
// put down to one question, as with Answered and Overflow.
OutcomeCase operation(const char* name, CalculatorAction action, std::vector<std::string> answers,
                      Ending ending, int question, ComplexOperationOutcome found) {
    return {name, action, std::move(answers), outcome(ending, question, found)};
}

class ComplexOperationOutcomes : public OutcomeTable {};
TEST_P(ComplexOperationOutcomes, StatesWhatItFound) {
    // The template argument names the kind of outcome the action must state, which is why the
    // operations and the modulus have a fixture each.
    expectStatedOutcome<ComplexOperationOutcome>(GetParam());
}

// Each expected outcome lists the operation, the four readings, the exact parts and then the shown
// parts. What was found before a failure stays stated: 200·200 keeps its exact 40000 though
// nothing can be shown, and a division by zero keeps its four readings but has no result. After a
// letter the run stops, so the bad reading keeps its text without a value, and the fourth part,
// never asked, is an empty reading.
INSTANTIATE_TEST_SUITE_P(
    Worked, ComplexOperationOutcomes,
    testing::Values(
        operation("Sum", addComplex, {"1", "2", "3", "4"}, Ending::Answered, 0,
                  {Operation::Sum, whole("1"), whole("2"), whole("3"), whole("4"), fraction("4"),
                   fraction("6"), 4, 6}),
        // Each part rounds to a whole number as it is read; the exact sum is of those.
        operation("SumOfRoundedParts", addComplex, {"2,5", "0", "1", "0"}, Ending::Answered, 0,
                  {Operation::Sum, reading("2,5", "5/2", 2), whole("0"), whole("1"), whole("0"),
                   fraction("3"), fraction("0"), 3, 0}),
        // (1 + 2i)(3 + 4i) = -5 + 10i.
        operation("Product", multiplyComplex, {"1", "2", "3", "4"}, Ending::Answered, 0,
                  {Operation::Product, whole("1"), whole("2"), whole("3"), whole("4"),
                   fraction("-5"), fraction("10"), -5, 10}),
        operation("ProductBeyondSixteenBits", multiplyComplex, {"200", "0", "200", "0"},
                  Ending::Overflow, 0,
                  {Operation::Product, whole("200"), whole("0"), whole("200"), whole("0"),
                   fraction("40000"), fraction("0"), std::nullopt, std::nullopt}),
        // (1 + 2i)/(3 + 4i) = 11/25 + (2/25)i, shown as its whole parts.
        operation("Quotient", divideComplex, {"1", "2", "3", "4"}, Ending::Answered, 0,
                  {Operation::Quotient, whole("1"), whole("2"), whole("3"), whole("4"),
                   fraction("11", "25"), fraction("2", "25"), 0, 0}),
        operation("QuotientByZero", divideComplex, {"1", "2", "0", "0"}, Ending::Overflow, 0,
                  {Operation::Quotient, whole("1"), whole("2"), whole("0"), whole("0"),
                   std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
        operation("LetterForTheThirdPart", addComplex, {"1", "2", "x"}, Ending::BadNumber, 3,
                  {Operation::Sum,
                   whole("1"),
                   whole("2"),
                   reading("x", nullptr, std::nullopt),
                   {},
                   std::nullopt,
                   std::nullopt,
                   std::nullopt,
                   std::nullopt})),
    [](const auto& info) { return info.param.name; });

// Both numbers are questions of the same action, so a letter in the imaginary part is reported as
// question 2.
OutcomeCase modulus(const char* name, std::vector<std::string> answers, Ending ending, int question,
                    ModulusArgumentOutcome found) {
    return {name, modulusAndArgument, std::move(answers), outcome(ending, question, found)};
}

class ModulusArgumentOutcomes : public OutcomeTable {};
TEST_P(ModulusArgumentOutcomes, StatesWhatItFound) {
    expectStatedOutcome<ModulusArgumentOutcome>(GetParam());
}

// The expected values run in the order real, imaginary, exact modulus, modulus as a double,
// cosine, sine and angle. radical(p, q, "n") stands for p + q√n, so 0, 2 and "2" give 2√2, and a
// lone fraction is a modulus without a root. The angle is a fraction of Pi, -3/4 for two equal
// negative parts and 1 for a negative real number. Zero still has a modulus of 0, but no cosine,
// sine or angle, since those would need a division by it.
INSTANTIATE_TEST_SUITE_P(
    Worked, ModulusArgumentOutcomes,
    testing::Values(
        modulus("QuarterTurn", {"1", "1"}, Ending::Answered, 0,
                {whole("1"), whole("1"), radical(fraction("0"), fraction("1"), "2"), std::sqrt(2.0),
                 1 / std::sqrt(2.0), 1 / std::sqrt(2.0), fraction("1", "4")}),
        // √8 = 2√2.
        modulus("ThreeQuartersBack", {"-2", "-2"}, Ending::Answered, 0,
                {whole("-2"), whole("-2"), radical(fraction("0"), fraction("2"), "2"),
                 std::sqrt(8.0), -2 / std::sqrt(8.0), -2 / std::sqrt(8.0), fraction("-3", "4")}),
        modulus("HalfTurn", {"-5", "0"}, Ending::Answered, 0,
                {whole("-5"), whole("0"), radical(fraction("5")), 5.0, -1.0, 0.0, fraction("1")}),
        modulus("NoTurn", {"7", "0"}, Ending::Answered, 0,
                {whole("7"), whole("0"), radical(fraction("7")), 7.0, 1.0, 0.0, fraction("0")}),
        modulus("UpRight", {"0", "7"}, Ending::Answered, 0,
                {whole("0"), whole("7"), radical(fraction("7")), 7.0, 0.0, 1.0,
                 fraction("1", "2")}),
        modulus("DownRight", {"0", "-7"}, Ending::Answered, 0,
                {whole("0"), whole("-7"), radical(fraction("7")), 7.0, 0.0, -1.0,
                 fraction("-1", "2")}),
        // No angle named: the message gives its cosine and sine.
        modulus("ThreeFourFive", {"3", "4"}, Ending::Answered, 0,
                {whole("3"), whole("4"), radical(fraction("5")), 5.0, 0.6, 0.8, std::nullopt}),
        modulus("Zero", {"0", "0"}, Ending::Overflow, 0,
                {whole("0"), whole("0"), radical(fraction("0")), 0.0, std::nullopt, std::nullopt,
                 std::nullopt}),
        modulus("LetterForTheImaginaryPart", {"1", "i"}, Ending::BadNumber, 2,
                {whole("1"), reading("i", nullptr, std::nullopt), std::nullopt, std::nullopt,
                 std::nullopt, std::nullopt, std::nullopt})),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

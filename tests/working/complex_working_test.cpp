// The worked solutions of the operations on complex numbers and of |z| and arg z, checked line
// by line on examples worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/complex_numbers.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// U+202F before the colons and semicolons of the working.
#define NB "\u202F"

// Runs the complex-number calculations on typed answers and compares the French solution written
// for them with the lines expected for a worked example. A case supplies an action and its
// answers; workingFor passes them to outcomeOf, hands the resulting outcome to workingOf, and the
// parameterized test compares the text with the case's own list. The writing step needs the
// outcome, so the calculation must come first. Refused answers and numbers out of range take the
// same route as successes, since the explanation of a failure is itself a line to check. The cases
// share no mutable state and can run in any order.
std::vector<std::string> workingFor(CalculatorAction action, std::vector<std::string> answers) {
    // The parameter is this function's own copy, so moving from it leaves the test case intact for
    // the comparison that follows. The French format goes to this call and to workingOf alike,
    // because the cases type and expect decimal commas: "2,5" has to come back as z₁ = 2,5.
    const auto outcome = outcomeOf(action, std::move(answers), FRENCH_FORMAT);
    // Dereferencing an empty optional is undefined behaviour, hence the check. The empty list
    // returned instead cannot match by accident, because each case in the table expects at least
    // one line. A refused answer is a different situation: "b" typed for an imaginary part still
    // expects a sentence, so it must give an outcome.
    return outcome ? workingOf(*outcome, FRENCH_FORMAT) : std::vector<std::string>{};
}

// A plain aggregate filled by position in the table, so moving or inserting a field changes what
// the braces mean. The last two fields have the same type: swapping them would still compile, and
// would feed the expected sentences to the calculation.
struct WorkedCase {
    // Serves as the printed form of the case and as the last part of its test name, so it must be
    // unique in the table and limited to characters that GoogleTest accepts in a name, without
    // spaces or hyphens.
    const char* name;
    CalculatorAction action;
    // In the order of the questions: real then imaginary part of z₁, then of z₂, so 3, 2, 1, -4
    // means 3 + 2i and 1 − 4i. The modulus takes two answers. A list may stop at the answer that
    // ends the calculation, as {"40000"} does.
    std::vector<std::string> answers;
    // The whole solution, one string per line, matched exactly. Typed answers use the keyboard
    // hyphen while these lines use the true minus sign U+2212, and the space before a colon is
    // U+202F, written either as NB or as its escape; an ordinary space there looks alike but
    // fails.
    std::vector<std::string> lines;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of WorkedCase. Without it, a report would describe the case by a dump of its bytes.
void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds nothing to the base class, which supplies GetParam. The class exists because TEST_P and the
// instantiation below are tied together by its name.
class ComplexWorking : public testing::TestWithParam<WorkedCase> {};

TEST_P(ComplexWorking, IsWrittenLineByLine) {
    // The vectors are compared as wholes, so a missing, extra or reordered line fails as surely as
    // a changed character. The expected value is on the right: in a failure report the first list
    // is what the program wrote.
    EXPECT_EQ(workingFor(GetParam().action, GetParam().answers), GetParam().lines);
}

// Quotients show the exact result and then the rounded display: (3 + 2i)/(1 − 4i) is −5/17 +
// 14i/17, about −0.29 and 0.82, shown as 0 and 1. Halves go to the even integer, so 5/2 shows 2
// and 1/2 shows 0. Typed decimals are rounded before the calculation too: 1,5 becomes 2, giving
// 4/5 + 2i/5 instead of 0,65 + 0,45i. The range cases pass 32 767 on input (40000) or in the
// result (200 × 200). The closing lambda turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Book, ComplexWorking,
    testing::Values(
        WorkedCase{
            "Sum",
            addComplex,
            {"3", "2", "1", "-4"},
            {"z₁ = 3 + 2i et z₂ = 1 − 4i.",
             "On ajoute les parties réelles entre elles, puis les parties imaginaires" NB ":",
             "z₁ + z₂ = (3 + 1) + (2 + (−4))i", "z₁ + z₂ = 4 − 2i"}},
        WorkedCase{
            "SumWithARoundedReal",
            addComplex,
            {"2,5", "0", "0", "1"},
            {"z₁ = 2,5 et z₂ = i.",
             "On ajoute les parties réelles entre elles, puis les parties imaginaires\u202F:",
             "z₁ + z₂ = (2,5 + 0) + (0 + 1)i", "z₁ + z₂ = 2,5 + i",
             "Pour la partie réelle de z₁, 2,5 est arrondi à 2\u202F: le calcul ne travaille que "
             "sur des parties entières.",
             "Sur ces parties entières, z₁ = 2 et z₂ = i, il trouve z₁ + z₂ = 2 + i."}},
        WorkedCase{"Product",
                   multiplyComplex,
                   {"3", "2", "1", "-4"},
                   {"z₁ = 3 + 2i et z₂ = 1 − 4i.", "On développe, avec i² = −1" NB ":",
                    "(a + ib)(c + id) = (ac − bd) + i(ad + bc)",
                    "z₁ × z₂ = (3 × 1 − 2 × (−4)) + i(3 × (−4) + 2 × 1)", "z₁ × z₂ = 11 − 10i"}},
        WorkedCase{"QuotientThatIsNotWhole",
                   divideComplex,
                   {"3", "2", "1", "-4"},
                   {"z₁ = 3 + 2i et z₂ = 1 − 4i.", "On multiplie par le conjugué de z₂\u202F:",
                    "z₁/z₂ = z₁ × z̄₂/|z₂|²", "z̄₂ = 1 + 4i", "|z₂|² = 1² + (−4)² = 17",
                    "z₁ × z̄₂ = (3 × 1 + 2 × (−4)) + i(2 × 1 − 3 × (−4))", "z₁ × z̄₂ = −5 + 14i",
                    "z₁/z₂ = (−5 + 14i)/17", "z₁/z₂ = −5/17 + 14i/17",
                    "Le calcul arrondit chaque partie à l’entier le plus proche\u202F: il affiche "
                    "0 pour la partie réelle et 1 pour la partie imaginaire."}},
        // The exact quotient, then apart the whole parts the calculation showed.
        WorkedCase{"QuotientOfRealNumbers",
                   divideComplex,
                   {"5", "0", "2", "0"},
                   {"z₁ = 5 et z₂ = 2.",
                    "On multiplie par le conjugué de z₂\u202F:", "z₁/z₂ = z₁ × z̄₂/|z₂|²", "z̄₂ = 2",
                    "|z₂|² = 2² + 0² = 4", "z₁ × z̄₂ = (5 × 2 + 0 × 0) + i(0 × 2 − 5 × 0)",
                    "z₁ × z̄₂ = 10", "z₁/z₂ = 10/4", "z₁/z₂ = 5/2",
                    "Le calcul arrondit chaque partie à l’entier le plus proche\u202F: il affiche "
                    "2 pour la partie réelle et 0 pour la partie imaginaire."}},
        WorkedCase{"QuotientOfHalves",
                   divideComplex,
                   {"1", "2", "3", "1"},
                   {"z₁ = 1 + 2i et z₂ = 3 + i.", "On multiplie par le conjugué de z₂\u202F:",
                    "z₁/z₂ = z₁ × z̄₂/|z₂|²", "z̄₂ = 3 − i", "|z₂|² = 3² + 1² = 10",
                    "z₁ × z̄₂ = (1 × 3 + 2 × 1) + i(2 × 3 − 1 × 1)", "z₁ × z̄₂ = 5 + 5i",
                    "z₁/z₂ = (5 + 5i)/10", "z₁/z₂ = 1/2 + i/2",
                    "Le calcul arrondit chaque partie à l’entier le plus proche\u202F: il affiche "
                    "0 pour la partie réelle et 0 pour la partie imaginaire."}},
        WorkedCase{
            "QuotientOfATypedDecimal",
            divideComplex,
            {"1,5", "2", "3", "1"},
            {"z₁ = 1,5 + 2i et z₂ = 3 + i.",
             "On multiplie par le conjugué de z₂\u202F:", "z₁/z₂ = z₁ × z̄₂/|z₂|²", "z̄₂ = 3 − i",
             "|z₂|² = 3² + 1² = 10", "z₁ × z̄₂ = (1,5 × 3 + 2 × 1) + i(2 × 3 − 1,5 × 1)",
             "z₁ × z̄₂ = 6,5 + 4,5i", "z₁/z₂ = (6,5 + 4,5i)/10", "z₁/z₂ = 0,65 + 0,45i",
             "Pour la partie réelle de z₁, 1,5 est arrondi à 2\u202F: le calcul ne travaille que "
             "sur des parties entières.",
             "Sur ces parties entières, z₁ = 2 + 2i et z₂ = 3 + i, il trouve z₁/z₂ = 4/5 + 2i/5.",
             "Le calcul arrondit chaque partie à l’entier le plus proche\u202F: il affiche 1 pour "
             "la partie réelle et 0 pour la partie imaginaire."}},
        WorkedCase{"WholeQuotient",
                   divideComplex,
                   {"10", "0", "0", "2"},
                   {"z₁ = 10 et z₂ = 2i.", "On multiplie par le conjugué de z₂\u202F:",
                    "z₁/z₂ = z₁ × z̄₂/|z₂|²", "z̄₂ = −2i", "|z₂|² = 0² + 2² = 4",
                    "z₁ × z̄₂ = (10 × 0 + 0 × 2) + i(0 × 0 − 10 × 2)", "z₁ × z̄₂ = −20i",
                    "z₁/z₂ = −20i/4", "z₁/z₂ = −5i"}},
        WorkedCase{"QuotientByZero",
                   divideComplex,
                   {"1", "1", "0", "0"},
                   {"z₂ = 0" NB ": on ne peut pas diviser par 0."}},
        WorkedCase{"LetterForAnImaginary",
                   multiplyComplex,
                   {"1", "b"},
                   {"Un nombre était attendu pour la partie imaginaire de z₁ (question 2)\u202F: "
                    "«\u202Fb\u202F» n’en est pas un pour la calculatrice, car une lettre a été "
                    "tapée à la place d’un nombre."}},
        WorkedCase{"RealBeyondSixteenBits",
                   addComplex,
                   {"40000"},
                   {"Le calcul travaille sur des entiers de −32" NB "768 à 32" NB "767" NB
                    ": la partie réelle de z₁ (question 1) en sort."}},
        WorkedCase{"ProductBeyondSixteenBits",
                   multiplyComplex,
                   {"200", "0", "200", "0"},
                   {"Le résultat exact est 40\u202F000, mais un nombre du calcul sort des entiers "
                    "de −32\u202F768 à 32\u202F767 sur lesquels il travaille."}},
        WorkedCase{"ImaginaryBeyondSixteenBits",
                   modulusAndArgument,
                   {"1", "-40000"},
                   {"Le calcul travaille sur des entiers de −32" NB "768 à 32" NB "767" NB
                    ": la partie imaginaire de z (question 2) en sort."}},
        WorkedCase{"LetterForTheReal",
                   modulusAndArgument,
                   {"x"},
                   {"Un nombre était attendu pour la partie réelle de z (question 1)\u202F: "
                    "«\u202Fx\u202F» n’en est pas un pour la calculatrice, car une lettre a été "
                    "tapée à la place d’un nombre."}},
        WorkedCase{"ModulusSimplifiedAndASpecialAngle",
                   modulusAndArgument,
                   {"2", "2"},
                   {"z = 2 + 2i, donc a = 2 et b = 2.", "|z| = √(a² + b²) = √(2² + 2²) = √8 = 2√2",
                    "|z| ≈ 2,82842712474619", "cos θ = a/|z| = √2/2 et sin θ = b/|z| = √2/2",
                    "a = b > 0, z est sur la bissectrice du premier quadrant" NB ": arg z = π/4."}},
        WorkedCase{
            "ThirdQuadrantBisector",
            modulusAndArgument,
            {"-1", "-1"},
            {"z = −1 − i, donc a = −1 et b = −1.", "|z| = √(a² + b²) = √((−1)² + (−1)²) = √2",
             "|z| ≈ 1,41421356237310", "cos θ = a/|z| = −√2/2 et sin θ = b/|z| = −√2/2",
             "a = b < 0, z est sur la bissectrice du troisième quadrant\u202F: arg z = −3π/4."}},
        WorkedCase{
            "NegativeReal",
            modulusAndArgument,
            {"-5", "0"},
            {"z = −5, donc a = −5 et b = 0.", "|z| = √(a² + b²) = √((−5)² + 0²) = √25 = 5",
             "cos θ = a/|z| = −1 et sin θ = b/|z| = 0", "z est un réel négatif" NB ": arg z = π."}},
        WorkedCase{"ImaginaryBelowTheAxis",
                   modulusAndArgument,
                   {"0", "-3"},
                   {"z = −3i, donc a = 0 et b = −3.", "|z| = √(a² + b²) = √(0² + (−3)²) = √9 = 3",
                    "cos θ = a/|z| = 0 et sin θ = b/|z| = −1",
                    "z est un imaginaire pur, au-dessous de l’axe réel" NB ": arg z = −π/2."}},
        WorkedCase{"WholeModulusNoSpecialAngle",
                   modulusAndArgument,
                   {"3", "4"},
                   {"z = 3 + 4i, donc a = 3 et b = 4.", "|z| = √(a² + b²) = √(3² + 4²) = √25 = 5",
                    "cos θ = a/|z| = 3/5 et sin θ = b/|z| = 4/5",
                    "cos θ > 0 et sin θ > 0" NB ": θ est entre 0 et π/2 (premier quadrant).",
                    "cos θ = 0,6 et sin θ = 0,8"}},
        WorkedCase{"RadicalModulusNoSpecialAngle",
                   modulusAndArgument,
                   {"-1", "2"},
                   {"z = −1 + 2i, donc a = −1 et b = 2.", "|z| = √(a² + b²) = √((−1)² + 2²) = √5",
                    "|z| ≈ 2,23606797749979", "cos θ = a/|z| = −√5/5 et sin θ = b/|z| = 2√5/5",
                    "cos θ < 0 et sin θ > 0" NB ": θ est entre π/2 et π (deuxième quadrant).",
                    "cos θ ≈ −0,447213595499958 et sin θ ≈ 0,894427190999916"}},
        WorkedCase{"ZeroHasNoArgument",
                   modulusAndArgument,
                   {"0", "0"},
                   {"z = 0 a pour module 0 et n’a pas d’argument" NB
                    ": on ne peut pas diviser par |z| = 0 pour trouver cos θ et sin θ."}}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra

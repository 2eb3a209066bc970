// The worked solutions of the equations and of sum and product, line by line, as a textbook
// solves the same exercises.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calculator_action.h"
#include "math/equation_solvers.h"
#include "math/sum_product.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// Checks the written solutions of first-degree and second-degree equations and of the search for
// two numbers from their sum and product. An example's answers go through outcomeOf, which yields
// an outcome, and workingOf turns that outcome into lines that must equal the example's list; one
// number format serves both steps. The expected text solves the equation exactly as typed and,
// where rounding made the calculation show something else, says so in separate lines. A final test
// skips outcomeOf and builds outcomes by hand, to reach states that the calculations do not
// produce. The examples are independent of one another.
struct WorkedExample {
    // Becomes the suffix of the generated test name, so two examples may not share one, and it
    // must keep to letters, digits and underscores.
    const char* name;
    // Decides the vocabulary of the solution as well as the calculation. Sum and product also
    // leads to a quadratic, but its lines speak of S and P, with Δ = S² − 4P and the unknown t,
    // where solveSecondDegree writes b² − 4ac and x.
    CalculatorAction action;
    // Raw text in the order of the questions: a, b, c for the second degree, a, b for the first,
    // S, P for sum and product. It is kept as text because the spelling matters: "1E20", "1/3", an
    // empty string and a U+2212 minus sign are all inputs under test. The list may be short, as
    // with {"0"}, where a = 0 already ends the second-degree calculation.
    std::vector<std::string> answers;
    // The order follows the solution: equation, Δ, its sign, √Δ, formula, roots, any remark on the
    // displayed value, solution set, check, then factored and canonical forms. The examples whose
    // √Δ stays unsimplified under a long integer stop at the check and have neither form. A
    // refused input has a single line that names the question and the reason.
    std::vector<std::string> lines;
    // Last, and with a default, so that an example can leave it out; RationalRootOfDecimals is the
    // one that sets it, to type and expect 0.1 instead of 0,1. It is a non-owning pointer,
    // dereferenced without a check: it must not be null, and the format it points to must outlive
    // the tests.
    const NumberFormat* format = &FRENCH_FORMAT;
};

// Called by GoogleTest when it describes a parameter, and found through the namespace of its
// argument. Printing the name keeps reports short, since the expected lines of some examples run
// to hundreds of characters.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

// Empty because an example carries all that its test needs. The base class stores the current
// WorkedExample and exposes it through GetParam, so setup shared by the examples would go here.
class EquationWorking : public testing::TestWithParam<WorkedExample> {};

// The body runs once for each entry of the table, under a name such as
// Textbook/EquationWorking.WritesTheTextbookSolution/DoubleRoot, which can be used as a filter to
// run one example alone.
TEST_P(EquationWorking, WritesTheTextbookSolution) {
    // A reference is enough: GoogleTest keeps the parameter alive while the test runs, and nothing
    // here modifies it.
    const WorkedExample& example = GetParam();
    // The result covers failures as well as answers. DiscriminantTooLarge squares 1E200, and 1E400
    // is beyond a double, whose limit is near 1.8E308; the example still expects a line saying
    // that the calculation stopped, so an outcome must exist. An absent optional therefore means
    // that there is nothing to explain, which no example accepts.
    const std::optional<Outcome> stated =
        outcomeOf(example.action, example.answers, *example.format);
    // ASSERT rather than EXPECT, because it leaves the test body on failure and the next statement
    // dereferences the optional. With EXPECT the test would go on to read an empty optional, which
    // is undefined behaviour.
    ASSERT_TRUE(stated.has_value());
    // The format has to be the one used for the calculation, or the coefficients would be written
    // with the other decimal sign. The comparison also covers remarks about rounding. For x² − 2x
    // − 1 = 0 the exact root 1 + √2 is written 2,41421356237310 but X2 was displayed as
    // 2,41421356237309, so a remark is expected for x₂; x₁ has none. Fifteen significant digits
    // are written, and the final zero counts.
    EXPECT_EQ(workingOf(*stated, *example.format), example.lines);
}

// The delta line of aX² + bX + c: "Δ = b² − 4ac = …".
const std::string DELTA = "\u0394 = b\u00B2 \u2212 4ac = ";
const std::string TWO_REAL_ROOTS = "\u0394 > 0\u202F: l’équation a deux solutions réelles.";
const std::string FORMULA =
    "x\u2081 = (\u2212b \u2212 \u221A\u0394)/(2a) et x\u2082 = (\u2212b + \u221A\u0394)/(2a)";

// Traced once: 2x² − 3x − 2 gives Δ = 9 + 16 = 25, roots (3 ∓ 5)/4 = −1/2 and 2, sum 3/2 = −b/a,
// product −1 = c/a. For 0,1; 0,6; 0,9 the computed Δ is about −5.55 × 10⁻¹⁷; its root, 7.45 ×
// 10⁻⁹, over 2a = 0.2 gives the 3.73 × 10⁻⁸ seen in Z1 and Z2. First-degree coefficients are read
// as integers, halves going to even: 2,5 and 3,5 become 2 and 4, so −2 is answered where −7/5 is
// exact. Negating −32768 gives 32768, one above the range.
INSTANTIATE_TEST_SUITE_P(
    Textbook, EquationWorking,
    testing::Values(
        WorkedExample{"TwoRationalRoots",
                      solveSecondDegree,
                      {"2", "-3", "-2"},
                      {"2x² − 3x − 2 = 0", "Δ = b² − 4ac = (−3)² − 4 × 2 × (−2) = 25",
                       "Δ > 0\u202F: l’équation a deux solutions réelles.", "√Δ = √25 = 5",
                       "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)", "x₁ = (3 − 5)/4 = −1/2 = −0,5",
                       "x₂ = (3 + 5)/4 = 2", "S = {−1/2\u202F; 2}",
                       "Vérification\u202F: x₁ + x₂ = 3/2 = −b/a et x₁ × x₂ = −1 = c/a.",
                       "Forme factorisée\u202F: 2(x + 1/2)(x − 2)",
                       "Forme canonique\u202F: 2(x − 3/4)² − 25/8"}},
        WorkedExample{"RootsWithARadical",
                      solveSecondDegree,
                      {"1", "-2", "-1"},
                      {"x² − 2x − 1 = 0", "Δ = b² − 4ac = (−2)² − 4 × 1 × (−1) = 8",
                       "Δ > 0\u202F: l’équation a deux solutions réelles.", "√Δ = √8 = 2√2",
                       "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)",
                       "x₁ = (2 − 2√2)/2 = 1 − √2 ≈ −0,414213562373095",
                       "x₂ = (2 + 2√2)/2 = 1 + √2 ≈ 2,41421356237310",
                       "Le calcul a affiché X2 = 2,41421356237309, à cause de ses arrondis\u202F; "
                       "la valeur exacte est x₂ = 1 + √2 ≈ 2,41421356237310.",
                       "S = {1 − √2\u202F; 1 + √2}",
                       "Vérification\u202F: x₁ + x₂ = 2 = −b/a et x₁ × x₂ = −1 = c/a.",
                       "Forme factorisée\u202F: (x − 1 + √2)(x − 1 − √2)",
                       "Forme canonique\u202F: (x − 1)² − 2"}},
        WorkedExample{"ComplexRoots",
                      solveSecondDegree,
                      {"1", "1", "1"},
                      {"x² + x + 1 = 0", "Δ = b² − 4ac = 1² − 4 × 1 × 1 = −3",
                       "Δ < 0\u202F: l’équation n’a pas de solution réelle\u202F; elle a deux "
                       "solutions complexes conjuguées.",
                       "√(−Δ) = √3", "z₁ = (−b + i√(−Δ))/(2a) et z₂ = (−b − i√(−Δ))/(2a)",
                       "z₁ = (−1 + i√3)/2 = −1/2 + i√3/2 ≈ −0,5 + 0,866025403784439i",
                       "z₂ = (−1 − i√3)/2 = −1/2 − i√3/2 ≈ −0,5 − 0,866025403784439i",
                       "Dans ℝ, S = ∅\u202F; dans ℂ, S = {−1/2 + i√3/2\u202F; −1/2 − i√3/2}.",
                       "Vérification\u202F: z₁ + z₂ = −1 = −b/a et z₁ × z₂ = 1 = c/a.",
                       "Forme factorisée dans ℂ\u202F: (x + 1/2 − i√3/2)(x + 1/2 + i√3/2)",
                       "Forme canonique\u202F: (x + 1/2)² + 3/4"}},
        WorkedExample{
            "ZeroRoot",
            solveSecondDegree,
            {"2", "-6", "0"},
            {"2x² − 6x = 0", "Δ = b² − 4ac = (−6)² − 4 × 2 × 0 = 36",
             "Δ > 0\u202F: l’équation a deux solutions réelles.", "√Δ = √36 = 6",
             "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)", "x₁ = (6 − 6)/4 = 0",
             "x₂ = (6 + 6)/4 = 3", "S = {0\u202F; 3}",
             "Vérification\u202F: x₁ + x₂ = 3 = −b/a et x₁ × x₂ = 0 = c/a.",
             "Forme factorisée\u202F: 2x(x − 3)", "Forme canonique\u202F: 2(x − 3/2)² − 9/2"}},
        WorkedExample{
            "DoubleRoot",
            solveSecondDegree,
            {"4", "-4", "1"},
            {"4x² − 4x + 1 = 0", "Δ = b² − 4ac = (−4)² − 4 × 4 × 1 = 0",
             "Δ = 0\u202F: l’équation a une seule solution, dite double.", "x₀ = −b/(2a)",
             "x₀ = 4/8 = 1/2 = 0,5", "S = {1/2}",
             "Vérification\u202F: x₁ + x₂ = 1 = −b/a et x₁ × x₂ = 1/4 = c/a.",
             "Forme factorisée\u202F: 4(x − 1/2)²", "Forme canonique\u202F: 4(x − 1/2)²"}},
        WorkedExample{"DecimalCoefficients",
                      solveSecondDegree,
                      {"0,5", "0,25", "-3"},
                      {"0,5x² + 0,25x − 3 = 0", "Δ = b² − 4ac = 0,25² − 4 × 0,5 × (−3) = 6,0625",
                       "Δ > 0\u202F: l’équation a deux solutions réelles.", "√Δ = √6,0625 = √97/4",
                       "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)",
                       "x₁ = −0,25 − √97/4 = (−1 − √97)/4 ≈ −2,71221445044903",
                       "x₂ = −0,25 + √97/4 = (−1 + √97)/4 ≈ 2,21221445044903",
                       "S = {(−1 − √97)/4\u202F; (−1 + √97)/4}",
                       "Vérification\u202F: x₁ + x₂ = −0,5 = −b/a et x₁ × x₂ = −6 = c/a.",
                       "Forme factorisée\u202F: 0,5(x + (1 + √97)/4)(x + (1 − √97)/4)",
                       "Forme canonique\u202F: 0,5(x + 0,25)² − 3,03125"}},
        // A rational √Δ is written as the decimals typed are, in the user's format.
        WorkedExample{"RationalRootOfDecimals",
                      solveSecondDegree,
                      {"0.1", "0.2", "-0.3"},
                      {"0.1x² + 0.2x − 0.3 = 0", "Δ = b² − 4ac = 0.2² − 4 × 0.1 × (−0.3) = 0.16",
                       "Δ > 0\u202F: l’équation a deux solutions réelles.", "√Δ = √0.16 = 0.4",
                       "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)", "x₁ = (−0.2 − 0.4)/0.2 = −3",
                       "x₂ = (−0.2 + 0.4)/0.2 = 1", "S = {−3\u202F; 1}",
                       "Vérification\u202F: x₁ + x₂ = −2 = −b/a et x₁ × x₂ = −3 = c/a.",
                       "Forme factorisée\u202F: 0.1(x + 3)(x − 1)",
                       "Forme canonique\u202F: 0.1(x + 1)² − 0.4"},
                      &ENGLISH_FORMAT},
        // What is left of 10⁴⁰ − 4 after trial division cannot be proved square-free: the roots are
        // given as computed.
        WorkedExample{
            "RootsTooLongToWrite",
            solveSecondDegree,
            {"1", "1E20", "1"},
            {"x² + 100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000x + 1 = 0",
             "Δ = b² − 4ac = 100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000² − 4 × 1 × "
             "1 = "
             "9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996",
             "Δ > 0\u202F: l’équation a deux solutions réelles.",
             "√Δ = "
             "√9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996",
             "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)",
             "x₁ = (−100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000 − "
             "√9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996)/2 ≈ −1,00000000000000 × 10²⁰",
             "x₂ = (−100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000 + "
             "√9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996)/2 ≈ −1,00000000000000 × 10⁻²⁰",
             "S = {(−100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000 − "
             "√9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996)/2\u202F; "
             "(−100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000 + "
             "√9\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999\u202F999"
             "\u202F999\u202F999\u202F999\u202F996)/2}",
             "Vérification\u202F: x₁ + x₂ = "
             "−100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000 = −b/a et x₁ × x₂ = 1 = "
             "c/a."}},
        // Δ is 0 exactly, but 0,6² − 4 × 0,1 × 0,9 is negative in doubles: the calculation answered
        // in ℂ, and the working says so beside the exact double root.
        WorkedExample{
            "RoundedIntoComplexNumbers",
            solveSecondDegree,
            {"0,1", "0,6", "0,9"},
            {"0,1x² + 0,6x + 0,9 = 0", "Δ = b² − 4ac = 0,6² − 4 × 0,1 × 0,9 = 0",
             "Δ = 0\u202F: l’équation a une seule solution, dite double.",
             "Avec ses arrondis, le calcul a trouvé Δ ≈ −5,55111512312578 × 10⁻¹⁷ et a répondu "
             "dans ℂ.",
             "x₀ = −b/(2a)", "x₀ = −0,6/0,2 = −3",
             "Le calcul a affiché Z1 = −3 + 3,72529029846191 × 10⁻⁸i, à cause de ses "
             "arrondis\u202F; la valeur exacte est x₀ = −3.",
             "Le calcul a affiché Z2 = −3 − 3,72529029846191 × 10⁻⁸i, à cause de ses "
             "arrondis\u202F; la valeur exacte est x₀ = −3.",
             "S = {−3}", "Vérification\u202F: x₁ + x₂ = −6 = −b/a et x₁ × x₂ = 9 = c/a.",
             "Forme factorisée\u202F: 0,1(x + 3)²", "Forme canonique\u202F: 0,1(x + 3)²"}},
        WorkedExample{"SecondDegreeWithoutA",
                      solveSecondDegree,
                      {"0"},
                      {"a ne peut pas être nul\u202F: ce n’est plus une équation du second "
                       "degré."}},
        WorkedExample{"LetterForB",
                      solveSecondDegree,
                      {"1", "x", "2"},
                      {"La réponse à la question b, «\u202Fx\u202F», n’est pas lue comme un "
                       "nombre, car une lettre a été tapée à la place d’un nombre."}},
        // √Δ does not simplify within the calculation's bound: every decimal from the exact value.
        WorkedExample{
            "RootTooLongToSimplify",
            solveSecondDegree,
            {"686672744655", "-50769411502", "-308117543092"},
            {"686\u202F672\u202F744\u202F655x² − 50\u202F769\u202F411\u202F502x − "
             "308\u202F117\u202F543\u202F092 = 0",
             "Δ = b² − 4ac = (−50\u202F769\u202F411\u202F502)² − 4 × "
             "686\u202F672\u202F744\u202F655 × (−308\u202F117\u202F543\u202F092) = "
             "848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044",
             "Δ > 0\u202F: l’équation a deux solutions réelles.",
             "√Δ = √848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044",
             "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)",
             "x₁ = (50\u202F769\u202F411\u202F502 − "
             "√848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044)/"
             "1\u202F373\u202F345\u202F489\u202F310 ≈ −0,633910470211236",
             "x₂ = (50\u202F769\u202F411\u202F502 + "
             "√848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044)/"
             "1\u202F373\u202F345\u202F489\u202F310 ≈ 0,707845851944652",
             "Le calcul a affiché X1 = −0,633910470211235, à cause de ses arrondis\u202F; la "
             "valeur exacte est x₁ = (50\u202F769\u202F411\u202F502 − "
             "√848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044)/"
             "1\u202F373\u202F345\u202F489\u202F310 ≈ −0,633910470211236.",
             "S = {(50\u202F769\u202F411\u202F502 − "
             "√848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044)/"
             "1\u202F373\u202F345\u202F489\u202F310\u202F; (50\u202F769\u202F411\u202F502 + "
             "√848\u202F881\u202F209\u202F109\u202F614\u202F910\u202F589\u202F044)/"
             "1\u202F373\u202F345\u202F489\u202F310}",
             "Vérification\u202F: x₁ + x₂ = 370\u202F579\u202F646/5\u202F012\u202F209\u202F815 = "
             "−b/a et x₁ × x₂ = −308\u202F117\u202F543\u202F092/686\u202F672\u202F744\u202F655 = "
             "c/a."}},
        WorkedExample{
            "RootsJustBelowAndAboveOne",
            solveSecondDegree,
            {"1E15", "1", "-1E15"},
            {"1\u202F000\u202F000\u202F000\u202F000\u202F000x² + x − "
             "1\u202F000\u202F000\u202F000\u202F000\u202F000 = 0",
             "Δ = b² − 4ac = 1² − 4 × 1\u202F000\u202F000\u202F000\u202F000\u202F000 × "
             "(−1\u202F000\u202F000\u202F000\u202F000\u202F000) = "
             "4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001",
             "Δ > 0\u202F: l’équation a deux solutions réelles.",
             "√Δ = "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001",
             "x₁ = (−b − √Δ)/(2a) et x₂ = (−b + √Δ)/(2a)",
             "x₁ = (−1 − "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001)/2\u202F000\u202F000\u202F000\u202F000\u202F000 ≈ −1,00000000000000",
             "x₂ = (−1 + "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001)/2\u202F000\u202F000\u202F000\u202F000\u202F000 ≈ 1,00000000000000",
             "Le calcul a affiché X2 = 0,999999999999999, à cause de ses arrondis\u202F; la valeur "
             "exacte est x₂ = (−1 + "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001)/2\u202F000\u202F000\u202F000\u202F000\u202F000 ≈ 1,00000000000000.",
             "S = {(−1 − "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001)/2\u202F000\u202F000\u202F000\u202F000\u202F000\u202F; (−1 + "
             "√4\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"
             "\u202F001)/2\u202F000\u202F000\u202F000\u202F000\u202F000}",
             "Vérification\u202F: x₁ + x₂ = −1/1\u202F000\u202F000\u202F000\u202F000\u202F000 = "
             "−b/a et x₁ × x₂ = −1 = c/a."}},
        WorkedExample{"DiscriminantTooLarge",
                      solveSecondDegree,
                      {"1", "1E200", "1"},
                      {"Un nombre est devenu trop grand pour la calculatrice\u202F: le calcul "
                       "s’est arrêté là."}},
        WorkedExample{"FirstDegree",
                      solveFirstDegree,
                      {"2", "-6"},
                      {"2x − 6 = 0 ⇔ 2x = 6 ⇔ x = 6/2 = 3", "S = {3}",
                       "Vérification\u202F: 2 × 3 − 6 = 6 − 6 = 0."}},
        WorkedExample{"FirstDegreeThird",
                      solveFirstDegree,
                      {"3", "1"},
                      {"3x + 1 = 0 ⇔ 3x = −1 ⇔ x = −1/3", "x ≈ −0,333333333333333", "S = {−1/3}",
                       "Vérification\u202F: 3 × (−1/3) + 1 = −1 + 1 = 0."}},
        // The equation as typed is solved; the whole numbers the calculation read come after.
        WorkedExample{
            "FirstDegreeHalfReadAsZero",
            solveFirstDegree,
            {"0,5", "3"},
            {"0,5x + 3 = 0 ⇔ 0,5x = −3 ⇔ x = −3/0,5 = −6", "S = {−6}",
             "Vérification\u202F: 0,5 × (−6) + 3 = −3 + 3 = 0.",
             "Le calcul, lui, a lu a et b comme les nombres entiers 0 et 3 (arrondis à l’entier le "
             "plus proche, une moitié allant à l’entier pair\u202F: 0,5 → 0, 2,5 → 2, 3,5 → 4).",
             "Son équation devient alors 3 = 0, impossible\u202F: il a donc répondu qu’il n’y a "
             "pas de solution, ce qui n’est pas vrai de l’équation tapée."}},
        WorkedExample{
            "FirstDegreeThousandthReadAsZero",
            solveFirstDegree,
            {"1E-3", "5"},
            {"0,001x + 5 = 0 ⇔ 0,001x = −5 ⇔ x = −5/0,001 = −5\u202F000", "S = {−5\u202F000}",
             "Vérification\u202F: 0,001 × (−5\u202F000) + 5 = −5 + 5 = 0.",
             "Le calcul, lui, a lu a et b comme les nombres entiers 0 et 5 (arrondis à l’entier le "
             "plus proche).",
             "Son équation devient alors 5 = 0, impossible\u202F: il a donc répondu qu’il n’y a "
             "pas de solution, ce qui n’est pas vrai de l’équation tapée."}},
        WorkedExample{"FirstDegreeDecimalReadAsZero",
                      solveFirstDegree,
                      {"3", "0,333333"},
                      {"3x + 0,333333 = 0 ⇔ 3x = −0,333333 ⇔ x = −0,333333/3 = "
                       "−111\u202F111/1\u202F000\u202F000",
                       "x = −0,111111", "S = {−0,111111}",
                       "Vérification\u202F: 3 × (−0,111111) + 0,333333 = −0,333333 + 0,333333 = 0.",
                       "Le calcul, lui, a lu a et b comme les nombres entiers 3 et 0 (arrondis à "
                       "l’entier le plus proche).",
                       "Il a donc résolu 3x = 0 et répondu x = 0, qui n’est pas la solution de "
                       "l’équation tapée."}},
        // A refused answer is explained by what was typed.
        WorkedExample{"FirstDegreeTypedMinusSign",
                      solveFirstDegree,
                      {"\u22125", "1"},
                      {"La réponse à la question a, «\u202F−5\u202F», n’est pas lue comme un "
                       "nombre, car le signe moins y est écrit «\u202F−\u202F», alors que la "
                       "calculatrice ne lit que le tiret «\u202F-\u202F» du clavier."}},
        WorkedExample{"FirstDegreeFraction",
                      solveFirstDegree,
                      {"1/3", "1"},
                      {"La réponse à la question a, «\u202F1/3\u202F», n’est pas lue comme un "
                       "nombre, car la calculatrice ne lit pas les fractions\u202F; le nombre se "
                       "tape en décimal, par exemple «\u202F0,333333\u202F» pour 1/3."}},
        WorkedExample{"FirstDegreeNothingTyped",
                      solveFirstDegree,
                      {"", "1"},
                      {"La réponse à la question a est vide\u202F: rien n’a été tapé, ou la "
                       "question a été annulée."}},
        WorkedExample{
            "FirstDegreeRounded",
            solveFirstDegree,
            {"2,5", "3,5"},
            {"2,5x + 3,5 = 0 ⇔ 2,5x = −3,5 ⇔ x = −3,5/2,5 = −7/5", "x = −1,4", "S = {−7/5}",
             "Vérification\u202F: 2,5 × (−1,4) + 3,5 = −3,5 + 3,5 = 0.",
             "Le calcul, lui, a lu a et b comme les nombres entiers 2 et 4 (arrondis à l’entier le "
             "plus proche, une moitié allant à l’entier pair\u202F: 0,5 → 0, 2,5 → 2, 3,5 → 4).",
             "Il a donc résolu 2x + 4 = 0 et répondu x = −2, qui n’est pas la solution de "
             "l’équation tapée."}},
        WorkedExample{"FirstDegreeWithoutSolution",
                      solveFirstDegree,
                      {"0", "5"},
                      {"Avec a = 0, l’équation devient 5 = 0, ce qui est impossible\u202F: elle "
                       "n’a pas de solution.",
                       "S = ∅"}},
        WorkedExample{
            "FirstDegreeEveryNumber",
            solveFirstDegree,
            {"0", "0"},
            {"Avec a = 0 et b = 0, l’équation devient 0 = 0, vraie pour tout x\u202F: tout nombre "
             "réel est solution.",
             "S = ℝ",
             "Le calcul, qui divise −b par a, s’est arrêté sur 0/0 sans afficher de réponse."}},
        WorkedExample{"FirstDegreeBeyondSixteenBits",
                      solveFirstDegree,
                      {"1", "-32768"},
                      {"x − 32\u202F768 = 0 ⇔ x = 32\u202F768", "S = {32\u202F768}",
                       "Vérification\u202F: 32\u202F768 − 32\u202F768 = 0.",
                       "−b = 32\u202F768 dépasse les nombres entiers que le calcul sait tenir, de "
                       "−32\u202F768 à 32\u202F767\u202F: il s’est arrêté là."}},
        WorkedExample{"FirstDegreeLetterForA",
                      solveFirstDegree,
                      {"x", "1"},
                      {"La réponse à la question a, «\u202Fx\u202F», n’est pas lue comme un "
                       "nombre, car une lettre a été tapée à la place d’un nombre."}},
        WorkedExample{
            "SumAndProduct",
            solveSumProduct,
            {"5", "6"},
            {"Les deux nombres sont les solutions de t² − St + P = 0.", "t² − 5t + 6 = 0",
             "Δ = S² − 4P = 5² − 4 × 6 = 1", "Δ > 0\u202F: l’équation a deux solutions réelles.",
             "√Δ = √1 = 1", "x = (S − √Δ)/2 et y = (S + √Δ)/2", "x = (5 − 1)/2 = 2",
             "y = (5 + 1)/2 = 3", "Les deux nombres cherchés sont 2 et 3.",
             "Vérification\u202F: x + y = 5 = S et x × y = 6 = P."}},
        WorkedExample{
            "SumAndProductInC",
            solveSumProduct,
            {"2", "5"},
            {"Les deux nombres sont les solutions de t² − St + P = 0.", "t² − 2t + 5 = 0",
             "Δ = S² − 4P = 2² − 4 × 5 = −16",
             "Δ < 0\u202F: l’équation n’a pas de solution réelle\u202F; elle a deux solutions "
             "complexes conjuguées.",
             "√(−Δ) = √16 = 4", "x = (S + i√(−Δ))/2 et y = (S − i√(−Δ))/2",
             "x = (2 + 4i)/2 = 1 + 2i", "y = (2 − 4i)/2 = 1 − 2i",
             "Aucun nombre réel ne convient\u202F; dans ℂ, les deux nombres sont 1 + 2i et 1 − 2i.",
             "Vérification\u202F: x + y = 2 = S et x × y = 5 = P."}},
        WorkedExample{"SumAndProductLetterForP",
                      solveSumProduct,
                      {"1", "p"},
                      {"La réponse à la question P, «\u202Fp\u202F», n’est pas lue comme un "
                       "nombre, car une lettre a été tapée à la place d’un nombre."}}),
    [](const auto& info) { return info.param.name; });

// A journal edited by hand can hold an answer no calculation gives: a = 0 answered. The working
// divides by nothing and still says something.
TEST(EquationWorkingOfKeptOutcomes, ZeroLeadingCoefficientAnsweredIsWorkedWithoutDividing) {
    // Filled by hand because the calculation cannot lead here: in the table, typing 0 for a ends
    // solveSecondDegree with a refusal after one answer. The coefficients below describe 0x² + x +
    // 1 = 0, which is really the first-degree equation x + 1 = 0.
    SecondDegreeOutcome second;
    // A coefficient is held in three forms: the text typed, an exact rational and a double. They
    // must agree, as they do here on zero, so that the zero leading coefficient is the one oddity
    // under test. This is the value that makes the denominator 2a of the root formula vanish.
    second.a = {"0", Rational::whole(0), 0.0};
    // A non-zero b keeps the case apart from 0 = 0. It also makes the discriminant positive, so
    // the usual formula would call for (−1 ± 1)/0.
    second.b = {"1", Rational::whole(1), 1.0};
    second.c = {"1", Rational::whole(1), 1.0};
    // The first two values match the coefficients: b² − 4ac = 1² − 4 × 0 × 1 = 1, given exactly
    // and as a double. The −1 that opens both final pairs satisfies x + 1 = 0. The numbers thus
    // look plausible, and a = 0 remains the one thing that rules out the quadratic formula, both
    // for the roots and for the checks −b/a and c/a.
    second.roots = {Rational::whole(1), 1.0, true, {}, {{-1, 0}, {-1, 0}}};
    // Ending::Answered presents the outcome as a finished calculation, so the refusal used for a
    // typed a = 0 is not what is being asked for. The test requires some text and leaves its
    // wording open, unlike the table, which fixes each line. An exception thrown on the way would
    // fail the test as well.
    EXPECT_FALSE(workingOf({Ending::Answered, 0, second}, FRENCH_FORMAT).empty());

    // The same question for the first degree, whose solution divides −b by a. The outcome is built
    // separately because its fields differ: one exact solution and one displayed value in place of
    // a set of roots.
    FirstDegreeOutcome first;
    // Same coefficients as FirstDegreeWithoutSolution in the table, 0 and 5. There the outcome
    // comes from the calculation and the working says that 5 = 0 is impossible; here a solution is
    // recorded all the same.
    first.a = {"0", Rational::whole(0), 0.0};
    first.b = {"5", Rational::whole(5), 5.0};
    // No value of x solves 0x + 5 = 0, and −b/a would be −5/0, so this number cannot be derived
    // from a and b. Any recorded solution would contradict them; zero is a simple one to store.
    first.exactX = Rational::whole(0);
    // Equal to the exact value above, so that the displayed and exact solutions do not differ and
    // the contradiction lies between the solution and the coefficients alone.
    first.shownX = 0.0;
    // The third member of the outcome accepts this type as well as SecondDegreeOutcome, and
    // workingOf picks the kind of solution from it. As above, a non-empty result is enough: the
    // point is that the working copes with a zero divisor and returns at least one line for a
    // reader of the journal.
    EXPECT_FALSE(workingOf({Ending::Answered, 0, first}, FRENCH_FORMAT).empty());
}

}  // namespace
}  // namespace kalimbra

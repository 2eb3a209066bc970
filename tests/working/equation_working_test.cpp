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

struct WorkedExample {
    const char* name;
    CalculatorAction action;
    std::vector<std::string> answers;
    std::vector<std::string> lines;
    const NumberFormat* format = &FRENCH_FORMAT;
};

void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class EquationWorking : public testing::TestWithParam<WorkedExample> {};

TEST_P(EquationWorking, WritesTheTextbookSolution) {
    const WorkedExample& example = GetParam();
    const std::optional<Outcome> stated =
        outcomeOf(example.action, example.answers, *example.format);
    ASSERT_TRUE(stated.has_value());
    EXPECT_EQ(workingOf(*stated, *example.format), example.lines);
}

// The delta line of aX² + bX + c: "Δ = b² − 4ac = …".
const std::string DELTA = "\u0394 = b\u00B2 \u2212 4ac = ";
const std::string TWO_REAL_ROOTS = "\u0394 > 0\u202F: l'équation a deux solutions réelles.";
const std::string FORMULA =
    "x\u2081 = (\u2212b \u2212 \u221A\u0394)/(2a) et x\u2082 = (\u2212b + \u221A\u0394)/(2a)";

INSTANTIATE_TEST_SUITE_P(
    Textbook, EquationWorking,
    testing::Values(
        WorkedExample{"TwoRationalRoots",
                      solveSecondDegree,
                      {"2", "-3", "-2"},
                      {"2x\u00B2 \u2212 3x \u2212 2 = 0",
                       DELTA + "(\u22123)\u00B2 \u2212 4 \u00D7 2 \u00D7 (\u22122) = 25",
                       TWO_REAL_ROOTS, "\u221A\u0394 = \u221A25 = 5", FORMULA,
                       "x\u2081 = (3 \u2212 5)/4 = \u22121/2 = \u22120,5",
                       "x\u2082 = (3 + 5)/4 = 2", "Forme factorisée\u202F: 2(x + 1/2)(x \u2212 2)",
                       "Forme canonique\u202F: 2(x \u2212 3/4)\u00B2 \u2212 25/8"}},
        WorkedExample{
            "RootsWithARadical",
            solveSecondDegree,
            {"1", "-2", "-1"},
            {"x\u00B2 \u2212 2x \u2212 1 = 0",
             DELTA + "(\u22122)\u00B2 \u2212 4 \u00D7 1 \u00D7 (\u22121) = 8", TWO_REAL_ROOTS,
             "\u221A\u0394 = \u221A8 = 2\u221A2", FORMULA,
             "x\u2081 = (2 \u2212 2\u221A2)/2 = 1 \u2212 \u221A2 \u2248 \u22120,414213562373095",
             "x\u2082 = (2 + 2\u221A2)/2 = 1 + \u221A2 \u2248 2,4142135623731",
             // (2 + √8)/2 in doubles ends in …09 where the exact value ends in …10.
             "Le calcul a affiché X2 = 2,41421356237309, à cause de ses "
             "arrondis\u202F; la valeur exacte est x\u2082 \u2248 2,4142135623731.",
             "Forme factorisée\u202F: (x \u2212 1 + \u221A2)(x \u2212 1 \u2212 \u221A2)",
             "Forme canonique\u202F: (x \u2212 1)\u00B2 \u2212 2"}},
        WorkedExample{
            "ComplexRoots",
            solveSecondDegree,
            {"1", "1", "1"},
            {"x\u00B2 + x + 1 = 0", DELTA + "1\u00B2 \u2212 4 \u00D7 1 \u00D7 1 = \u22123",
             "\u0394 < 0\u202F: l'équation n'a pas de solution réelle\u202F; elle a deux "
             "solutions complexes conjuguées.",
             "\u221A(\u2212\u0394) = \u221A3",
             "z\u2081 = (\u2212b + i\u221A(\u2212\u0394))/(2a) et z\u2082 = (\u2212b \u2212 "
             "i\u221A(\u2212\u0394))/(2a)",
             "z\u2081 = (\u22121 + i\u221A3)/2 = \u22121/2 + i\u221A3/2 \u2248 \u22120,5 + "
             "0,866025403784439i",
             "z\u2082 = (\u22121 \u2212 i\u221A3)/2 = \u22121/2 \u2212 i\u221A3/2 \u2248 \u22120,5 "
             "\u2212 0,866025403784439i",
             "Forme factorisée dans ℂ\u202F: (x + 1/2 \u2212 i\u221A3/2)(x + 1/2 + i\u221A3/2)",
             "Forme canonique\u202F: (x + 1/2)\u00B2 + 3/4"}},
        WorkedExample{
            "DoubleRoot",
            solveSecondDegree,
            {"4", "-4", "1"},
            {"4x\u00B2 \u2212 4x + 1 = 0", DELTA + "(\u22124)\u00B2 \u2212 4 \u00D7 4 \u00D7 1 = 0",
             "\u0394 = 0\u202F: l'équation a une seule solution, dite double.",
             "x\u2080 = \u2212b/(2a)", "x\u2080 = 4/8 = 1/2 = 0,5",
             "Forme factorisée\u202F: 4(x \u2212 1/2)\u00B2",
             "Forme canonique\u202F: 4(x \u2212 1/2)\u00B2"}},
        WorkedExample{
            "DecimalCoefficients",
            solveSecondDegree,
            {"0,5", "0,25", "-3"},
            {"0,5x\u00B2 + 0,25x \u2212 3 = 0",
             DELTA + "0,25\u00B2 \u2212 4 \u00D7 0,5 \u00D7 (\u22123) = 6,0625", TWO_REAL_ROOTS,
             "\u221A\u0394 = \u221A6,0625 = \u221A97/4", FORMULA,
             "x\u2081 = \u22120,25 \u2212 \u221A97/4 = (\u22121 \u2212 \u221A97)/4 \u2248 "
             "\u22122,71221445044903",
             "x\u2082 = \u22120,25 + \u221A97/4 = (\u22121 + \u221A97)/4 \u2248 2,21221445044903",
             "Forme factorisée\u202F: 0,5(x + (1 + \u221A97)/4)(x + (1 \u2212 \u221A97)/4)",
             "Forme canonique\u202F: 0,5(x + 1/4)\u00B2 \u2212 97/32"}},
        // A rational √Δ is written as the decimals typed are, in the user's format.
        WorkedExample{"RationalRootOfDecimals",
                      solveSecondDegree,
                      {"0.1", "0.2", "-0.3"},
                      {"0.1x\u00B2 + 0.2x \u2212 0.3 = 0",
                       DELTA + "0.2\u00B2 \u2212 4 \u00D7 0.1 \u00D7 (\u22120.3) = 0.16",
                       TWO_REAL_ROOTS, "\u221A\u0394 = \u221A0.16 = 0.4", FORMULA,
                       "x\u2081 = (\u22120.2 \u2212 0.4)/0.2 = \u22123",
                       "x\u2082 = (\u22120.2 + 0.4)/0.2 = 1",
                       "Forme factorisée\u202F: 0.1(x + 3)(x \u2212 1)",
                       "Forme canonique\u202F: 0.1(x + 1)\u00B2 \u2212 2/5"},
                      &ENGLISH_FORMAT},
        // What is left of 10⁴⁰ − 4 after trial division cannot be proved square-free: the roots are
        // given as computed.
        WorkedExample{"RootsTooLongToWrite",
                      solveSecondDegree,
                      {"1", "1E20", "1"},
                      {"x\u00B2 + 100000000000000000000x + 1 = 0",
                       DELTA + "100000000000000000000\u00B2 \u2212 4 \u00D7 1 \u00D7 1 = "
                               "9999999999999999999999999999999999999996",
                       TWO_REAL_ROOTS,
                       "Les solutions exactes demanderaient une racine trop longue à "
                       "simplifier\u202F: voici celles trouvées par le calcul.",
                       "X1 = \u22121E+20", "X2 = 0"}},
        WorkedExample{"SecondDegreeWithoutA",
                      solveSecondDegree,
                      {"0"},
                      {"a ne peut pas être nul\u202F: ce n'est plus une équation du second "
                       "degré."}},
        WorkedExample{"LetterForB",
                      solveSecondDegree,
                      {"1", "x", "2"},
                      {"Une lettre a été tapée à la place d'un nombre à la question b."}},
        WorkedExample{"DiscriminantTooLarge",
                      solveSecondDegree,
                      {"1", "1E200", "1"},
                      {"Un nombre est devenu trop grand pour la calculatrice\u202F: le calcul "
                       "s'est arrêté là."}},
        WorkedExample{"FirstDegree",
                      solveFirstDegree,
                      {"2", "-6"},
                      {"2x \u2212 6 = 0 \u21D4 2x = 6 \u21D4 x = 6/2 = 3"}},
        WorkedExample{"FirstDegreeThird",
                      solveFirstDegree,
                      {"3", "1"},
                      {"3x + 1 = 0 \u21D4 3x = \u22121 \u21D4 x = \u22121/3",
                       "x \u2248 \u22120,333333333333333"}},
        WorkedExample{"FirstDegreeRounded",
                      solveFirstDegree,
                      {"2,5", "3,5"},
                      {"a = 2,5 et b = 3,5 sont lus comme les nombres entiers 2 et 4.",
                       "2x + 4 = 0 \u21D4 2x = \u22124 \u21D4 x = \u22124/2 = \u22122"}},
        WorkedExample{"FirstDegreeWithoutSolution",
                      solveFirstDegree,
                      {"0", "5"},
                      {"Avec a = 0, l'équation devient 5 = 0, ce qui est impossible\u202F: elle "
                       "n'a pas de solution."}},
        WorkedExample{"FirstDegreeEveryNumber",
                      solveFirstDegree,
                      {"0", "0"},
                      {"Avec a = 0 et b = 0, l'équation devient 0 = 0, vraie pour tout x\u202F: "
                       "tout nombre réel est solution.",
                       "Le calcul, qui divise \u2212b par a, s'est arrêté sur 0/0 sans afficher de "
                       "réponse."}},
        WorkedExample{"FirstDegreeBeyondSixteenBits",
                      solveFirstDegree,
                      {"1", "-32768"},
                      {"x \u2212 32768 = 0 \u21D4 x = 32768",
                       "\u2212b = 32768 dépasse les nombres entiers que le calcul sait tenir, de "
                       "\u221232768 à 32767\u202F: il s'est arrêté là."}},
        WorkedExample{"FirstDegreeLetterForA",
                      solveFirstDegree,
                      {"x", "1"},
                      {"Une lettre a été tapée à la place d'un nombre à la question a."}},
        WorkedExample{"SumAndProduct",
                      solveSumProduct,
                      {"5", "6"},
                      {"Les deux nombres sont les solutions de t\u00B2 \u2212 St + P = 0.",
                       "t\u00B2 \u2212 5t + 6 = 0",
                       "\u0394 = S\u00B2 \u2212 4P = 5\u00B2 \u2212 4 "
                       "\u00D7 6 = 1",
                       TWO_REAL_ROOTS, "\u221A\u0394 = \u221A1 = 1",
                       "x = (S \u2212 \u221A\u0394)/2 et y = (S + \u221A\u0394)/2",
                       "x = (5 \u2212 1)/2 = 2", "y = (5 + 1)/2 = 3"}},
        WorkedExample{
            "SumAndProductInC",
            solveSumProduct,
            {"2", "5"},
            {"Les deux nombres sont les solutions de t\u00B2 \u2212 St + P = 0.",
             "t\u00B2 \u2212 2t + 5 = 0",
             "\u0394 = S\u00B2 \u2212 4P = 2\u00B2 \u2212 4 \u00D7 5 = \u221216",
             "\u0394 < 0\u202F: l'équation n'a pas de solution réelle\u202F; elle a deux "
             "solutions complexes conjuguées.",
             "\u221A(\u2212\u0394) = \u221A16 = 4",
             "x = (S + i\u221A(\u2212\u0394))/2 et y = (S \u2212 i\u221A(\u2212\u0394))/2",
             "x = (2 + 4i)/2 = 1 + 2i", "y = (2 \u2212 4i)/2 = 1 \u2212 2i"}},
        WorkedExample{"SumAndProductLetterForP",
                      solveSumProduct,
                      {"1", "p"},
                      {"Une lettre a été tapée à la place d'un nombre à la question P."}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

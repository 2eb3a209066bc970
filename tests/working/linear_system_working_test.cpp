// The worked solution of linear systems: worked examples written by hand with Gauss's method,
// the sentences of a stopped calculation, and random systems whose worked values are checked
// against every equation.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "math/linear_systems.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

using Lines = std::vector<std::string>;

// Expected lines written with plain spaces before « : » and « ; », as the book's narrow
// no-break space is invisible in a source file.
Lines book(std::initializer_list<const char*> lines) {
    // Only plain spaces are replaced, so a line that already holds U+202F before its colon passes
    // through unchanged and both spellings can be mixed in one list.
    Lines written;
    for (const char* line : lines) {
        std::string text = line;
        for (const char* mark : {" :", " ;", " »"})
            for (std::size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + 1))
                text.replace(at, 1, "\u202F");
        // Here the space comes after the mark, so the replacement starts past the bytes of the
        // opening guillemet. Once replaced, the pair no longer matches, and searching again from
        // the same position moves on to the next one.
        for (std::size_t at = text.find("« "); at != std::string::npos; at = text.find("« ", at))
            text.replace(at + std::string_view{"«"}.size(), 1, "\u202F");
        written.push_back(text);
    }
    return written;
}

// If no outcome is stated, the expectation fails but a default Outcome is returned, so the calling
// test goes on instead of dereferencing an empty optional.
Outcome outcomeOfSystem(CalculatorAction action, std::vector<std::string> answers) {
    const std::optional<Outcome> stated = outcomeOf(action, std::move(answers), FRENCH_FORMAT);
    EXPECT_TRUE(stated.has_value());
    return stated.value_or(Outcome{});
}

// Each answer is one equation as it is typed: the coefficients in the order of the unknowns, then
// the right-hand side, separated by semicolons.
Lines workingOfSystem(CalculatorAction action, std::vector<std::string> answers) {
    return workingOf(outcomeOfSystem(action, std::move(answers)), FRENCH_FORMAT);
}

// The values under "Solution :", up to the set of solutions.
Lines solutionPart(const Lines& working) {
    // A working without the heading gives an empty list. Without a line starting with "S = ",
    // everything after the heading is returned, because the search then stops at the end.
    const auto heading = std::find(working.begin(), working.end(), "Solution\u202F:");
    if (heading == working.end()) return {};
    const auto set = std::find_if(heading, working.end(),
                                  [](const std::string& line) { return line.starts_with("S = "); });
    return Lines(heading + 1, set);
}

// "1 000 000": digits grouped by three from the right with narrow no-break spaces.
std::string grouped(const std::string& digits) {
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A separator goes in when the number of digits still to write is a multiple of three: for
        // 1000000 that is before the second digit, with six left, and before the fifth, with three
        // left. The test on at keeps 100000 from starting with a separator.
        if (at > 0 && (digits.size() - at) % 3 == 0) text += "\u202F";
        text += digits[at];
    }
    return text;
}

// The working is the complete expected list, so a line added, dropped or moved by the writer fails
// the example.
struct WorkedExample {
    const char* name;
    CalculatorAction action;
    std::vector<std::string> answers;
    Lines working;
};

// GoogleTest calls this to print a parameter, so a failure shows the short name rather than every
// line of the example.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class WorkedSystems : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedSystems, WritesEachStepOfTheElimination) {
    EXPECT_EQ(workingOfSystem(GetParam().action, GetParam().answers), GetParam().working);
}

// The operations are chosen to keep rows whole. In the exchange example, L₃ ← 2L₃ + L₂ turns −y −
// 3z = −4 into −5z = −7 without dividing by 2. In the example with infinitely many solutions, L₂ −
// L₁ gives −2y = −2, and the division by 2 in the same step leaves −y = −1. For six unknowns, L₄ −
// 5L₁ gives 10t = 145 − 105 = 40, hence the division by 10. The final check goes back to the
// equations as typed, with decimals as fractions: 0,1 becomes 1/10.
INSTANTIATE_TEST_SUITE_P(
    Book, WorkedSystems,
    testing::Values(
        WorkedExample{"TwoUnknownsWithDecimals",
                      solveSystem2,
                      {"0,1;0,2;0,3", "0,3;-0,1;0,1"},
                      book({"Le système\u202F:",
                            "L₁\u202F: 0,1x + 0,2y = 0,3",
                            "L₂\u202F: 0,3x − 0,1y = 0,1",
                            "det = a₁b₂ − a₂b₁",
                            "det = 0,1 × (−0,1) − 0,3 × 0,2 = −0,07",
                            "det ≠ 0\u202F: le système a une seule solution.",
                            "On multiplie L₁ par 10\u202F: x + 2y = 3",
                            "On multiplie L₂ par 10\u202F: 3x − y = 1",
                            "Méthode du pivot de Gauss\u202F:",
                            "On élimine x de L₂ à l’aide de L₁\u202F:",
                            "L₂ ← L₂ − 3L₁",
                            "L₁\u202F: x + 2y = 3",
                            "L₂\u202F: −7y = −8",
                            "Remontée\u202F:",
                            "L₂\u202F: −7y = −8, d’où y = 8/7",
                            "L₁\u202F: x + 2 × (8/7) = 3",
                            "x = 3 − 16/7 = 5/7",
                            "Solution\u202F:",
                            "x = 5/7 ≈ 0,714285714285714",
                            "y = 8/7 ≈ 1,14285714285714",
                            "S = {(5/7\u202F; 8/7)}",
                            "Vérification dans le système de départ\u202F:",
                            "L₁\u202F: (1/10) × (5/7) + (1/5) × (8/7) = 3/10",
                            "L₂\u202F: (3/10) × (5/7) − (1/10) × (8/7) = 1/10"})},
        // The first equation has no x: it changes place with the second.
        WorkedExample{"ThreeUnknownsWithAnExchange",
                      solveSystem3,
                      {"0;2;1;1", "1;1;1;2", "2;1;-1;0"},
                      book({"Le système\u202F:",
                            "L₁\u202F: 2y + z = 1",
                            "L₂\u202F: x + y + z = 2",
                            "L₃\u202F: 2x + y − z = 0",
                            "Méthode du pivot de Gauss\u202F:",
                            "L₁ ↔ L₂\u202F: on place en L₁ une équation où x figure.",
                            "On élimine x de L₃ à l’aide de L₁\u202F:",
                            "L₃ ← L₃ − 2L₁",
                            "L₁\u202F: x + y + z = 2",
                            "L₂\u202F: 2y + z = 1",
                            "L₃\u202F: −y − 3z = −4",
                            "On élimine y de L₃ à l’aide de L₂\u202F:",
                            "L₃ ← 2L₃ + L₂",
                            "L₁\u202F: x + y + z = 2",
                            "L₂\u202F: 2y + z = 1",
                            "L₃\u202F: −5z = −7",
                            "Remontée\u202F:",
                            "L₃\u202F: −5z = −7, d’où z = 7/5",
                            "L₂\u202F: 2y + 7/5 = 1",
                            "2y = 1 − 7/5 = −2/5, d’où y = −1/5",
                            "L₁\u202F: x + (−1/5) + 7/5 = 2",
                            "x = 2 + 1/5 − 7/5 = 4/5",
                            "Solution\u202F:",
                            "x = 4/5 = 0,8",
                            "y = −1/5 = −0,2",
                            "z = 7/5 = 1,4",
                            "S = {(4/5\u202F; −1/5\u202F; 7/5)}",
                            "Vérification dans le système de départ\u202F:",
                            "L₁\u202F: 2 × (−1/5) + 7/5 = 1",
                            "L₂\u202F: 4/5 + (−1/5) + 7/5 = 2",
                            "L₃\u202F: 2 × (4/5) + (−1/5) − 7/5 = 0"})},
        WorkedExample{
            "ThreeUnknownsWithoutSolution",
            solveSystem3,
            {"1;1;1;1", "2;2;2;3", "1;-1;0;0"},
            book({"Le système\u202F:", "L₁\u202F: x + y + z = 1", "L₂\u202F: 2x + 2y + 2z = 3",
                  "L₃\u202F: x − y = 0", "Méthode du pivot de Gauss\u202F:",
                  "On élimine x de L₂ et L₃ à l’aide de L₁\u202F:", "L₂ ← L₂ − 2L₁", "L₃ ← L₃ − L₁",
                  "L₁\u202F: x + y + z = 1", "L₂\u202F: 0 = 1", "L₃\u202F: −2y − z = −1",
                  "L₂ ↔ L₃\u202F: on place en L₂ une équation où y figure.",
                  "L₁\u202F: x + y + z = 1", "L₂\u202F: −2y − z = −1", "L₃\u202F: 0 = 1",
                  "L₃ s’écrit 0 = 1, ce qui est impossible\u202F: le système n’a aucune solution.",
                  "Rang des coefficients\u202F: 2\u202F; avec les seconds membres\u202F: 3.",
                  "S = ∅"})},
        WorkedExample{
            "ThreeUnknownsWithInfinitelyMany",
            solveSystem3,
            {"1;1;1;3", "1;-1;1;1", "2;0;2;4"},
            book({"Le système\u202F:", "L₁\u202F: x + y + z = 3", "L₂\u202F: x − y + z = 1",
                  "L₃\u202F: 2x + 2z = 4", "Méthode du pivot de Gauss\u202F:",
                  "On élimine x de L₂ et L₃ à l’aide de L₁\u202F:", "L₂ ← (L₂ − L₁)/2",
                  "L₃ ← (L₃ − 2L₁)/2", "L₁\u202F: x + y + z = 3", "L₂\u202F: −y = −1",
                  "L₃\u202F: −y = −1", "On élimine y de L₃ à l’aide de L₂\u202F:", "L₃ ← L₃ − L₂",
                  "L₁\u202F: x + y + z = 3", "L₂\u202F: −y = −1", "L₃\u202F: 0 = 0",
                  "L₃\u202F: 0 = 0, toujours vrai.",
                  "Le rang est 2 pour 3 inconnues\u202F: 1 inconnue reste libre, le système a une "
                  "infinité de solutions.",
                  "S = {(2 − z\u202F; 1\u202F; z), z ∈ ℝ}"})},
        // From five unknowns each pivot's operations share one line.
        WorkedExample{"SixUnknownsGroupedByPivot",
                      solveSystem6,
                      {"1;1;1;1;1;1;21", "1;2;1;1;1;1;23", "1;3;2;1;1;1;28",
                       "0,5;0,5;0,5;1,5;0,5;0,5;14,5", "1;1;1;1;2;1;26", "2;2;2;2;2;3;48"},
                      book({"Le système\u202F:",
                            "L₁\u202F: x + y + z + t + u + v = 21",
                            "L₂\u202F: x + 2y + z + t + u + v = 23",
                            "L₃\u202F: x + 3y + 2z + t + u + v = 28",
                            "L₄\u202F: 0,5x + 0,5y + 0,5z + 1,5t + 0,5u + 0,5v = 14,5",
                            "L₅\u202F: x + y + z + t + 2u + v = 26",
                            "L₆\u202F: 2x + 2y + 2z + 2t + 2u + 3v = 48",
                            "On multiplie L₄ par 10\u202F: 5x + 5y + 5z + 15t + 5u + 5v = 145",
                            "Méthode du pivot de Gauss\u202F:",
                            "Pivot de x en L₁\u202F: L₂ ← L₂ − L₁\u202F; L₃ ← L₃ − L₁\u202F; L₄ ← "
                            "(L₄ − 5L₁)/10\u202F; L₅ ← L₅ − L₁\u202F; L₆ ← L₆ − 2L₁",
                            "L₁\u202F: x + y + z + t + u + v = 21",
                            "L₂\u202F: y = 2",
                            "L₃\u202F: 2y + z = 7",
                            "L₄\u202F: t = 4",
                            "L₅\u202F: u = 5",
                            "L₆\u202F: v = 6",
                            "Pivot de y en L₂\u202F: L₃ ← L₃ − 2L₂",
                            "L₁\u202F: x + y + z + t + u + v = 21",
                            "L₂\u202F: y = 2",
                            "L₃\u202F: z = 3",
                            "L₄\u202F: t = 4",
                            "L₅\u202F: u = 5",
                            "L₆\u202F: v = 6",
                            "Remontée\u202F:",
                            "L₆\u202F: v = 6",
                            "L₅\u202F: u = 5",
                            "L₄\u202F: t = 4",
                            "L₃\u202F: z = 3",
                            "L₂\u202F: y = 2",
                            "L₁\u202F: x + 2 + 3 + 4 + 5 + 6 = 21",
                            "x = 21 − 2 − 3 − 4 − 5 − 6 = 1",
                            "Solution\u202F:",
                            "x = 1",
                            "y = 2",
                            "z = 3",
                            "t = 4",
                            "u = 5",
                            "v = 6",
                            "S = {(1\u202F; 2\u202F; 3\u202F; 4\u202F; 5\u202F; 6)}",
                            "Vérification dans le système de départ\u202F:",
                            "L₁\u202F: 1 + 2 + 3 + 4 + 5 + 6 = 21",
                            "L₂\u202F: 1 + 2 × 2 + 3 + 4 + 5 + 6 = 23",
                            "L₃\u202F: 1 + 3 × 2 + 2 × 3 + 4 + 5 + 6 = 28",
                            "L₄\u202F: (1/2) × 1 + (1/2) × 2 + (1/2) × 3 + (3/2) × 4 + (1/2) × 5 + "
                            "(1/2) × 6 = 29/2",
                            "L₅\u202F: 1 + 2 + 3 + 4 + 2 × 5 + 6 = 26",
                            "L₆\u202F: 2 × 1 + 2 × 2 + 2 × 3 + 2 × 4 + 2 × 5 + 3 × 6 = 48"})}),
    [](const auto& info) { return info.param.name; });

// The right-hand sides 1 and 3 play no part in the determinant, so its zero cannot tell a system
// without solution from one with infinitely many. The text must therefore promise only that the
// elimination will decide.
TEST(LinearSystemWorking, DeterminantZeroLeavesTheVerdictToTheElimination) {
    const Lines working = workingOfSystem(solveSystem2, {"1;1;1", "2;2;3"});
    const Lines expected =
        book({"det = 1 × 2 − 2 × 1 = 0",
              "det = 0 : le système n’a pas une seule solution, l’élimination dit s’il n’en a "
              "aucune ou s’il en a une infinité."});
    // The first four lines are the heading, the two equations and the determinant formula, so its
    // value and the remark on it are at indexes 4 and 5. The size is asserted first because the
    // slice would otherwise run past the end.
    ASSERT_GE(working.size(), 6u);
    EXPECT_EQ(Lines(working.begin() + 4, working.begin() + 6), expected);
}

// A designed answer whose decimal is off in its last digit is corrected, never contradicted
// silently.
TEST(LinearSystemWorking, SaysWhereTheShownDecimalFellShort) {
    Outcome outcome = outcomeOfSystem(solveSystem2, {"0,1;0,2;0,3", "0,3;-0,1;0,1"});
    // std::get throws if the outcome holds another kind of result, so this relies on the
    // calculation having stated a linear system.
    auto& found = std::get<LinearSystemOutcome>(outcome.found);
    // Only the displayed double is changed. The matrix stays exact, so the working still finds
    // 5/7, whose fifteenth digit is 4 and not 3, and adds the correcting sentence. The value of y
    // was not touched and gets no such sentence.
    found.solution[0].shown = 0.714285714285713;
    const Lines working = workingOf(outcome, FRENCH_FORMAT);
    const Lines expected =
        book({"x = 5/7 ≈ 0,714285714285714",
              "La réponse affichait x = 0,714285714285713, mais la valeur exacte 5/7 "
              "s’arrondit à 0,714285714285714.",
              "y = 8/7 ≈ 1,14285714285714"});
    EXPECT_EQ(solutionPart(working), expected);
}

// The numbers are separated by spaces here and use a decimal point. The fractions are the same as
// in the French example, and only the decimal mark of their approximations differs.
TEST(LinearSystemWorking, DecimalsFollowTheUsersFormat) {
    const std::optional<Outcome> stated =
        outcomeOf(solveSystem2, {"0.1 0.2 0.3", "0.3 -0.1 0.1"}, ENGLISH_FORMAT);
    // The optional is dereferenced below, so the test must stop here if it is empty.
    ASSERT_TRUE(stated.has_value());
    EXPECT_EQ(solutionPart(workingOf(*stated, ENGLISH_FORMAT)),
              (Lines{"x = 5/7 ≈ 0.714285714285714", "y = 8/7 ≈ 1.14285714285714"}));
}

// A whole value longer than the 15 digits the program shows keeps its rounded decimal.
TEST(LinearSystemWorking, LongWholeValueIsGivenWithItsDecimal) {
    // The 17 digits are above 2^53 and odd, so no double holds this number and the exact value has
    // to come from the typed text. Its sixteenth digit is 6, which rounds 1,23456789012345 up to
    // 1,23456789012346. The short value −1 needs no decimal beside it.
    EXPECT_EQ(solutionPart(workingOfSystem(solveSystem2, {"1;0;12345678901234567", "0;1;-1"})),
              (Lines{"x = 12\u202F345\u202F678\u202F901\u202F234\u202F567 ≈ "
                     "1,23456789012346 × 10¹⁶",
                     "y = −1"}));
}

// Six equations of six-digit decimals: each is first made whole by a power of ten, so the
// elimination runs on whole numbers, and every line still reads on one printed line.
TEST(LinearSystemWorking, SixDecimalEquationsAreMadeWholeAndFitALine) {
    const Lines working =
        workingOfSystem(solveSystem6, {"66,3755;20,3388;72,3763;-83,1033;1,7192;59,8485;-45,1339",
                                       "-92,2777;-99,9052;-69,4700;39,0032;22,9947;-1,3805;59,3271",
                                       "54,1064;-21,7425;-33,0199;61,5101;-95,4093;-42,8110;2,5175",
                                       "68,1739;-58,4539;53,0554;82,9781;-13,1765;90,9610;12,8908",
                                       "13,0891;43,0367;-80,2426;-59,5281;18,1574;16,1016;46,7008",
                                       "68,8468;52,8589;-44,3161;39,0203;68,4780;27,9362;43,7996"});
    ASSERT_FALSE(working.empty());
    // Index 0 is the heading and indexes 1 to 6 are the equations as typed, which keep their
    // decimals. With six unknowns no determinant line follows, so the multiplications start at
    // index 7.
    EXPECT_EQ(working[1],
              "L₁\u202F: 66,3755x + 20,3388y + 72,3763z − 83,1033t + 1,7192u + 59,8485v = "
              "−45,1339");
    // Four decimals call for a factor of 10 000, so 66,3755 becomes 663 755. A coefficient with a
    // final zero, such as −69,4700, is multiplied along with its whole equation.
    EXPECT_EQ(working[7],
              "On multiplie L₁ par 10\u202F000\u202F: 663\u202F755x + 203\u202F388y + "
              "723\u202F763z − 831\u202F033t + 17\u202F192u + 598\u202F485v = "
              "−451\u202F339");
    for (const std::string& line : working) {
        std::size_t characters = 0;
        // In UTF-8 a continuation byte has the form 10xxxxxx. Leaving those out counts code
        // points, so a minus sign U+2212 or a subscript digit counts once although it takes three
        // bytes.
        for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, 200u) << line;
        // No fraction in a row of the elimination: its rows are whole.
        if (line.starts_with("L") && line.find(" = ") != std::string::npos &&
            line.find("d’où") == std::string::npos && line.find(" × ") == std::string::npos &&
            line.find("membre") == std::string::npos && line.find("donne") == std::string::npos) {
            // The conditions above keep elimination rows such as "L₂ : −7y = −8". They leave out
            // back-substitution and the final check, which contain "d’où" or a multiplication sign
            // and may rightly hold fractions such as 8/7.
            EXPECT_EQ(line.find('/'), std::string::npos) << line;
        }
    }
}

// Outcomes no calculation states, as a journal edited by hand may hold: no working, no crash.
TEST(LinearSystemWorking, MalformedMatrixGivesNoWorking) {
    // x + y = 3 and x − y = 1 give x = 2 and y = 1, a sound outcome from which each broken one is
    // derived.
    const Outcome solved = outcomeOfSystem(solveSystem2, {"1;1;3", "1;-1;1"});
    const auto broken = [&](auto change) {
        // The outcome is copied on each call, so one change cannot leak into the next case and an
        // empty working is due to that change alone.
        Outcome outcome = solved;
        change(std::get<LinearSystemOutcome>(outcome.found));
        return workingOf(outcome, FRENCH_FORMAT);
    };
    // The unchanged outcome must give a working. Otherwise the empty results below would prove
    // nothing.
    EXPECT_FALSE(workingOf(solved, FRENCH_FORMAT).empty());
    // The three shape changes each break the agreement between the number of unknowns and the
    // matrix: one equation too few, a second row without its right-hand side, and a count of 7 for
    // two equations.
    EXPECT_TRUE(broken([](LinearSystemOutcome& found) { found.matrix.pop_back(); }).empty());
    EXPECT_TRUE(broken([](LinearSystemOutcome& found) { found.matrix[1].pop_back(); }).empty());
    EXPECT_TRUE(broken([](LinearSystemOutcome& found) { found.unknowns = 7; }).empty());
    // GMP treats a zero denominator as a division by zero, which would stop the program, so it has
    // to be caught before any arithmetic.
    EXPECT_TRUE(
        broken([](LinearSystemOutcome& found) { found.matrix[0][0].denominator = "0"; }).empty());
    // This is the right-hand side of the second equation: text that is not a number must be
    // refused there as well as among the coefficients.
    EXPECT_TRUE(
        broken([](LinearSystemOutcome& found) { found.matrix[1][2].numerator = "x"; }).empty());
}

// The calculation solved the system but could not show x = 10^600: the working still can.
TEST(LinearSystemWorking, SolutionTooLargeToShowIsStillWorked) {
    // Dividing 10^300 by 10^-300 gives 10^600, while the largest double is about 1.8 × 10^308.
    // Both typed numbers fit a double and only their quotient does not.
    const Lines working = workingOfSystem(solveSystem2, {"1E-300;0;1E300", "0;1;1"});
    ASSERT_FALSE(working.empty());
    // The value is written out as 601 grouped digits with no decimal beside it.
    EXPECT_EQ(solutionPart(working),
              (Lines{"x = " + grouped("1" + std::string(600, '0')), "y = 1"}));
    // The explanation closes the working, after the solution, so it is looked for on the last
    // line.
    EXPECT_EQ(working.back(),
              book({"La réponse n’a pas été affichée : une valeur dépasse les nombres que la "
                    "calculatrice sait écrire."})
                  .front());
}

// Beyond the normal doubles the answer showed 0 or a decimal short of its digits; the exact
// value is given instead.
TEST(LinearSystemWorking, ValueBelowTheDoublesIsCorrected) {
    // 10^-300 divided by 10^300 is 1/10^600, far below the smallest positive double, so the answer
    // displayed 0.
    const std::string tiny = "1/" + grouped("1" + std::string(600, '0'));
    // 3 × 10^-20 divided by 10^300 is 3/10^320, which falls among the subnormal doubles. They are
    // spaced about 4.94 × 10^-324 apart, so the nearest one is 6072 steps from zero, about 2.99997
    // × 10^-320.
    const std::string below = "3/" + grouped("1" + std::string(320, '0'));
    const Lines expected{"x = " + tiny,
                         "La réponse affichait x = 0, mais la valeur exacte est " + tiny + "."};
    const Lines subnormal{"x = " + below,
                          "La réponse affichait x = 2,99996660154805 × 10⁻³²⁰, mais la valeur "
                          "exacte est " +
                              below + "."};
    const Lines first = solutionPart(workingOfSystem(solveSystem2, {"1E300;0;1E-300", "0;1;1"}));
    const Lines second = solutionPart(workingOfSystem(solveSystem2, {"1E300;0;3E-20", "0;1;1"}));
    // Three lines are expected: the value of x, its correction and the value of y. The sizes are
    // asserted before the slices below drop the line for y.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(Lines(first.begin(), first.end() - 1), expected);
    EXPECT_EQ(Lines(second.begin(), second.end() - 1), subnormal);
}

// The answers end with the one that stops the calculation, so its rank is the equation number
// named in the sentence. The sentence is written with plain spaces and goes through book before it
// is compared.
struct StoppedSystem {
    const char* name;
    CalculatorAction action;
    std::vector<std::string> answers;
    const char* sentence;
};

void PrintTo(const StoppedSystem& stopped, std::ostream* out) {
    *out << stopped.name;
}

class StoppedSystems : public testing::TestWithParam<StoppedSystem> {};

// The comparison is with a list of one line, so a stopped calculation must not begin a working
// with the heading or the equations already accepted.
TEST_P(StoppedSystems, SayWhyInOneSentence) {
    EXPECT_EQ(workingOfSystem(GetParam().action, GetParam().answers), book({GetParam().sentence}));
}

// The number expected is one more than the unknowns, for the right-hand side: 3 for two unknowns
// and 4 for three. The wording changes when a single number or none was typed. 1E309 is well
// formed but above the largest double, so it gets a different sentence from the letter x.
INSTANTIATE_TEST_SUITE_P(
    Book, StoppedSystems,
    testing::Values(StoppedSystem{"TooFewNumbers",
                                  solveSystem2,
                                  {"1;2"},
                                  "L’équation 1 attend 3 nombres séparés par des points-virgules, "
                                  "mais 2 ont été saisis."},
                    StoppedSystem{"TooManyNumbers",
                                  solveSystem3,
                                  {"1;1;1;1", "1;2;3;4;5"},
                                  "L’équation 2 attend 4 nombres séparés par des points-virgules, "
                                  "mais 5 ont été saisis."},
                    StoppedSystem{"OneNumber",
                                  solveSystem2,
                                  {"7"},
                                  "L’équation 1 attend 3 nombres séparés par des points-virgules, "
                                  "mais un seul a été saisi."},
                    StoppedSystem{"Nothing",
                                  solveSystem2,
                                  {""},
                                  "L’équation 1 attend 3 nombres séparés par des points-virgules, "
                                  "mais rien n’a été saisi."},
                    StoppedSystem{"LetterInTheSecond",
                                  solveSystem2,
                                  {"1;1;1", "1;x;2"},
                                  "Dans l’équation 2, « x » n’est pas un nombre."},
                    StoppedSystem{
                        "BeyondTheLargestNumber",
                        solveSystem2,
                        {"1;1;1", "1;1E309;2"},
                        "Dans l’équation 2, « 1E309 » dépasse les nombres que la calculatrice "
                        "sait calculer."}),
    [](const auto& info) { return info.param.name; });

// Random systems, some made singular by typing an equation twice: the values the
// working gives satisfy every equation exactly, and its verdict is the calculation's.
TEST(LinearSystemWorking, WorkedValuesSatisfyEveryEquation) {
    // The entries are ordered by number of unknowns, from 2 to 6, so the action for a system is
    // found at index unknowns − 2.
    const CalculatorAction actions[] = {solveSystem2, solveSystem3, solveSystem4, solveSystem5,
                                        solveSystem6};
    // The seed is fixed so that a failing system comes back when the test is run again.
    std::mt19937 random{20240611};
    // Values are drawn as whole tenths and give coefficients from −9,9 to 9,9 with one decimal.
    std::uniform_int_distribution<int> tenths{-99, 99};
    const std::string minus{"\u2212"};
    for (int trial = 0; trial < 200; ++trial) {
        // The size cycles through 2 to 6, so 200 trials give 40 systems of each size.
        const int unknowns = 2 + trial % 5;
        std::vector<std::string> answers;
        for (int row = 0; row < unknowns; ++row) {
            std::string answer;
            // The loop runs one step past the unknowns to add the right-hand side.
            for (int k = 0; k <= unknowns; ++k) {
                // The sign is written apart from the digits because −5 divided by 10 is 0 in
                // integers and would lose it: −5 has to be typed as -0,5.
                const int value = tenths(random);
                answer += (k ? ";" : "") + std::string{value < 0 ? "-" : ""} +
                          std::to_string(std::abs(value) / 10) + "," +
                          std::to_string(std::abs(value) % 10);
            }
            answers.push_back(answer);
        }
        // Singular: an equation typed twice, its second copy with another right-hand side
        // half the time (beyond the random ones).
        if (trial % 4 == 3) answers.back() = answers.front();
        // Each of these trials also met the condition above, so the last equation is already a
        // copy of the first. Its right-hand side becomes 12,5, which cannot be drawn from −9,9 to
        // 9,9, so the two equations contradict each other and the system has no solution.
        if (trial % 8 == 7)
            answers.back() = answers.back().substr(0, answers.back().rfind(';')) + ";12,5";
        const Outcome outcome = outcomeOfSystem(actions[unknowns - 2], answers);
        const auto& found = std::get<LinearSystemOutcome>(outcome.found);
        const Lines working = workingOf(outcome, FRENCH_FORMAT);
        ASSERT_FALSE(working.empty());
        // Without a single solution there are no values to put back into the equations, so only
        // the verdict is compared with the ending the calculation stated.
        if (outcome.ending != Ending::Answered) {
            const char* verdict =
                outcome.ending == Ending::NoSolution ? "aucune solution" : "infinité";
            EXPECT_TRUE(std::any_of(working.begin(), working.end(), [&](const std::string& line) {
                return line.find(verdict) != std::string::npos;
            })) << testing::PrintToString(answers);
            continue;
        }
        // "x = 5/7 ≈ …" after "Solution :": read each fraction back.
        std::vector<mpq_class> values;
        for (const std::string& line : solutionPart(working)) {
            if (line.starts_with("La réponse")) continue;  // a shown decimal corrected
            // The name and " = " take four bytes, and the value runs to the next space. For "x =
            // 5/7 ≈ …" this leaves 5/7. If no space follows, as in "x = 1", the length is so large
            // that substr takes the rest of the line.
            std::string text = line.substr(4, line.find(' ', 4) - 4);
            // GMP reads only the ASCII hyphen as a minus sign, so U+2212 is exchanged for it.
            if (text.starts_with(minus)) text.replace(0, minus.size(), "-");
            // The separators between groups of digits are removed for the same reason, three bytes
            // at a time.
            for (std::size_t at = text.find("\u202F"); at != std::string::npos;
                 at = text.find("\u202F"))
                text.erase(at, std::string_view{"\u202F"}.size());
            ASSERT_NO_THROW(values.emplace_back(text)) << line;
            values.back().canonicalize();
        }
        // One value per unknown is required before values is indexed below.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(unknowns));
        // The matrix holds the typed equations as fractions, with the right-hand side last in each
        // row. The sums are rational, so they are compared for equality with no tolerance.
        for (const auto& row : found.matrix) {
            mpq_class sum = 0;
            for (int k = 0; k < unknowns; ++k)
                sum += mpq_class{row[k].numerator + "/" + row[k].denominator, 10} * values[k];
            EXPECT_EQ(sum, mpq_class(row.back().numerator + "/" + row.back().denominator, 10));
        }
    }
}

}  // namespace
}  // namespace kalimbra

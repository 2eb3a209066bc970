// What the linear-system calculations state they found: the exact matrix, its ranks and the
// solution as shown.
#include <gtest/gtest.h>

#include "math/linear_systems.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Checks the structured result of the linear-system calculations rather than their dialogue. A
// table row gives an action, the answers typed, how the run must end and a LinearSystemOutcome
// written out by hand; linearSystem packs these into an OutcomeCase, which expectStatedOutcome
// then checks. expectSameFound defines when two such results agree: same equations, exact matrix,
// ranks and solution. It asserts the solution sizes before the loop, since that leaves the
// function on a mismatch and keeps the indexing within both lists.
void expectSameFound(const LinearSystemOutcome& got, const LinearSystemOutcome& want) {
    EXPECT_EQ(got.unknowns, want.unknowns);
    EXPECT_EQ(got.typedEquations, want.typedEquations);
    EXPECT_EQ(got.matrix, want.matrix);
    EXPECT_EQ(got.rank, want.rank);
    EXPECT_EQ(got.augmentedRank, want.augmentedRank);
    ASSERT_EQ(got.solution.size(), want.solution.size());
    for (std::size_t i = 0; i < got.solution.size(); ++i) {
        EXPECT_EQ(got.solution[i].exact, want.solution[i].exact) << "unknown " << i;
        EXPECT_EQ(got.solution[i].shown, want.solution[i].shown) << "unknown " << i;
        EXPECT_EQ(got.solution[i].fractionShown, want.solution[i].fractionShown) << "unknown " << i;
    }
}

namespace {

using Row = std::vector<Rational>;

// The question is 0 when the run gets through all its equations, otherwise the number, counted
// from 1, of the equation that ended it.
OutcomeCase linearSystem(const char* name, CalculatorAction action,
                         std::vector<std::string> answers, Ending ending, int question,
                         LinearSystemOutcome found) {
    return {name, action, std::move(answers), outcome(ending, question, found)};
}

// Short form for the tables, where most matrix entries are whole.
Rational whole(int n) {
    return Rational::whole(n);
}

// Its own suite name keeps these rows apart from other tables built on OutcomeTable.
class LinearSystemOutcomes : public OutcomeTable {};
TEST_P(LinearSystemOutcomes, StatesWhatItFound) {
    expectStatedOutcome<LinearSystemOutcome>(GetParam());
}

// A row lists the number of unknowns, the typed equations, the matrix, its rank, the augmented
// rank and the solution. The two ranks tell the endings apart: 1;1;1 with 2;2;3 leaves 0 = 1 after
// elimination, so ranks 1 and 2 and no solution, while 2;2;2 leaves 0 = 0, so 1 and 1 and
// infinitely many. When an equation is refused or holds a letter, its text is still among the
// typed equations, but the matrix keeps just the rows before it, and both ranks stay 0. A solution
// entry holds the exact value, the double shown, and whether a fraction goes with it: true for
// 5/7, false for 2.
INSTANTIATE_TEST_SUITE_P(
    Worked, LinearSystemOutcomes,
    testing::Values(
        // 0,1x + 0,2y = 0,3 and 0,3x - 0,1y = 0,1: x = 5/7, y = 8/7, shown beside the decimals.
        linearSystem("DecimalCoefficients", solveSystem2, {"0,1;0,2;0,3", "0,3;-0,1;0,1"},
                     Ending::Answered, 0,
                     {2,
                      {"0,1;0,2;0,3", "0,3;-0,1;0,1"},
                      {Row{fraction("1", "10"), fraction("1", "5"), fraction("3", "10")},
                       Row{fraction("3", "10"), fraction("-1", "10"), fraction("1", "10")}},
                      2,
                      2,
                      {{fraction("5", "7"), 5.0 / 7, true}, {fraction("8", "7"), 8.0 / 7, true}}}),
        linearSystem("WholeSolution", solveSystem2, {"1;1;3", "1;-1;1"}, Ending::Answered, 0,
                     {2,
                      {"1;1;3", "1;-1;1"},
                      {Row{whole(1), whole(1), whole(3)}, Row{whole(1), whole(-1), whole(1)}},
                      2,
                      2,
                      {{whole(2), 2.0, false}, {whole(1), 1.0, false}}}),
        linearSystem("ThreeUnknowns", solveSystem3, {"1;1;1;6", "0;1;1;5", "0;0;2;6"},
                     Ending::Answered, 0,
                     {3,
                      {"1;1;1;6", "0;1;1;5", "0;0;2;6"},
                      {Row{whole(1), whole(1), whole(1), whole(6)},
                       Row{whole(0), whole(1), whole(1), whole(5)},
                       Row{whole(0), whole(0), whole(2), whole(6)}},
                      3,
                      3,
                      {{whole(1), 1.0, false}, {whole(2), 2.0, false}, {whole(3), 3.0, false}}}),
        linearSystem("NoSolution", solveSystem2, {"1;1;1", "2;2;3"}, Ending::NoSolution, 0,
                     {2,
                      {"1;1;1", "2;2;3"},
                      {Row{whole(1), whole(1), whole(1)}, Row{whole(2), whole(2), whole(3)}},
                      1,
                      2,
                      {}}),
        linearSystem("InfinitelyMany", solveSystem2, {"1;1;1", "2;2;2"}, Ending::InfinitelyMany, 0,
                     {2,
                      {"1;1;1", "2;2;2"},
                      {Row{whole(1), whole(1), whole(1)}, Row{whole(2), whole(2), whole(2)}},
                      1,
                      1,
                      {}}),
        linearSystem("AllZero", solveSystem2, {"0;0;0", "0;0;0"}, Ending::InfinitelyMany, 0,
                     {2,
                      {"0;0;0", "0;0;0"},
                      {Row{whole(0), whole(0), whole(0)}, Row{whole(0), whole(0), whole(0)}},
                      0,
                      0,
                      {}}),
        linearSystem("WrongCountFirst", solveSystem2, {"1;2"}, Ending::Refused, 1,
                     {2, {"1;2"}, {}, 0, 0, {}}),
        linearSystem(
            "WrongCountSecond", solveSystem3, {"1;1;1;1", "1;2;3;4;5"}, Ending::Refused, 2,
            {3, {"1;1;1;1", "1;2;3;4;5"}, {Row{whole(1), whole(1), whole(1), whole(1)}}, 0, 0, {}}),
        linearSystem("LetterInTheSecond", solveSystem2, {"1;1;1", "1;x;2"}, Ending::BadNumber, 2,
                     {2, {"1;1;1", "1;x;2"}, {Row{whole(1), whole(1), whole(1)}}, 0, 0, {}})),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

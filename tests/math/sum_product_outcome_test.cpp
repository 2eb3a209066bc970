// What the sum-and-product calculation states it found: the roots of X² - SX + P = 0.
#include <gtest/gtest.h>

#include <cmath>

#include "math/sum_product.h"
#include "support/outcome_cases.h"

namespace kalimbra {

// Feeds typed answers to the sum-and-product calculation and compares the outcome it states, not
// the sentences shown to the user. Each row holds the answers, the ending, the question at fault
// and the values found; TEST_P hands it to the shared outcome check, and this function compares
// the two readings and then the roots. Runs that end early still state what they had read by then.
void expectSameFound(const SumProductOutcome& got, const SumProductOutcome& want) {
    EXPECT_EQ(got.sum, want.sum);
    EXPECT_EQ(got.product, want.product);
    expectSameRoots(got.roots, want.roots);
}

namespace {

// Builds a row for solveSumProduct. The question is 1 or 2 when the first or second answer is not
// a number, and 0 in the rows that end as answered or overflow.
OutcomeCase sumProduct(const char* name, std::vector<std::string> answers, Ending ending,
                       int question, SumProductOutcome found) {
    return {name, solveSumProduct, std::move(answers), outcome(ending, question, found)};
}

class SumProductOutcomes : public OutcomeTable {};
TEST_P(SumProductOutcomes, StatesWhatItFound) {
    expectStatedOutcome<SumProductOutcome>(GetParam());
}

// The roots' values start with S² - 4P, exact and then as a double. For S = 5 and P = 6 it is 25 -
// 24 = 1, giving (5 - 1) / 2 = 2 and (5 + 1) / 2 = 3, the smaller first. For 2 and 5 it is -16,
// giving 1 + 2i and then 1 - 2i. With S = 1E200 the exact 10^400 - 4, written as 399 nines and a
// 6, is still stated, while its double is absent and no roots follow.
INSTANTIATE_TEST_SUITE_P(
    Worked, SumProductOutcomes,
    testing::Values(
        sumProduct("TwoAndThree", {"5", "6"}, Ending::Answered, 0,
                   {reading("5", "5", 5),
                    reading("6", "6", 6),
                    {fraction("1"),
                     1.0,
                     true,
                     {realRoot(radical(fraction("2"))), realRoot(radical(fraction("3")))},
                     {{2, 0}, {3, 0}}}}),
        // S² - 4P = 8: the numbers 1 ∓ √2.
        sumProduct("OneAndRootOfTwo", {"2", "-1"}, Ending::Answered, 0,
                   {reading("2", "2", 2),
                    reading("-1", "-1", -1),
                    {fraction("8"),
                     8.0,
                     true,
                     {realRoot(radical(fraction("1"), fraction("-1"), "2")),
                      realRoot(radical(fraction("1"), fraction("1"), "2"))},
                     {{(2 - std::sqrt(8.0)) / 2, 0}, {(2 + std::sqrt(8.0)) / 2, 0}}}}),
        sumProduct("HalvesExactly", {"1,5", "0,5"}, Ending::Answered, 0,
                   {reading("1,5", "3/2", 1.5),
                    reading("0,5", "1/2", 0.5),
                    {fraction("1", "4"),
                     0.25,
                     true,
                     {realRoot(radical(fraction("1", "2"))), realRoot(radical(fraction("1")))},
                     {{0.5, 0}, {1, 0}}}}),
        sumProduct("Complex", {"2", "5"}, Ending::Answered, 0,
                   {reading("2", "2", 2),
                    reading("5", "5", 5),
                    {fraction("-16"),
                     -16.0,
                     false,
                     {{radical(fraction("1")), radical(fraction("2"))},
                      {radical(fraction("1")), radical(fraction("-2"))}},
                     {{1, 2}, {1, -2}}}}),
        sumProduct("LetterForTheSum", {"s", "1"}, Ending::BadNumber, 1,
                   {reading("s", nullptr, std::nullopt), reading("1", "1", 1), {}}),
        sumProduct("LetterForTheProduct", {"1", "p"}, Ending::BadNumber, 2,
                   {reading("1", "1", 1), reading("p", nullptr, std::nullopt), {}}),
        sumProduct("Overflow", {"1E200", "1"}, Ending::Overflow, 0,
                   {reading("1E200", ("1" + std::string(200, '0')).c_str(), 1e200),
                    reading("1", "1", 1),
                    {Rational{std::string(399, '9') + "6", "1"}, std::nullopt, true, {}, {}}})),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

// The linear-system actions as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "math/linear_systems.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// Plays the actions for two to six unknowns with scripted answers and checks the full
// conversation. A SystemCase does not spell out its questions: the test rebuilds them from the
// system size and the number of equations asked, then adds the reply if there is one. The tables
// cover unique solutions, the fraction printed beside a rounded decimal, systems with none or
// infinitely many, and input that ends the run early. Several rows have coefficients for which
// arithmetic in doubles would give a different answer, so they pin down that the elimination is
// exact.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
constexpr const char* NONE = "Ce systeme n'admet aucune solution !";
constexpr const char* INFINITELY = "Ce systeme admet une infinite de solutions !";
constexpr const char* SOLUTION = "La solution du systeme est :";

// What follows "Equation k" in the question, by system size.
std::string promptTail(int size) {
    // The wording is written out for each size instead of being generated, so the test does not
    // repeat the logic it checks.
    switch (size) {
        case 2:
            return " : a x + b y = c. Saisissez a;b;c separes par des points-virgules.";
        case 3:
            return " : a x + b y + c z = d. Saisissez a;b;c;d separes par des points-virgules.";
        case 4:
            return " : a x + b y + c z + d t = e. Saisissez a;b;c;d;e separes par des "
                   "points-virgules.";
        case 5:
            return " : a x + b y + c z + d t + e u = f. Saisissez a;b;c;d;e;f separes par des "
                   "points-virgules.";
        case 6:
            return " : a x + b y + c z + d t + e u + f v = g. Saisissez a;b;c;d;e;f;g separes par "
                   "des "
                   "points-virgules.";
    }
    // Not reached by the tables, whose sizes all lie between 2 and 6.
    return {};
}

struct SystemCase {
    const char* name;
    // Number of unknowns, from 2 to 6. It selects both the wording of the questions and the
    // action, and an equation then needs size + 1 numbers.
    int size;
    const NumberFormat* format;
    // One text for an equation, coefficients first and the right-hand side last. Blanks, tabs and
    // semicolons all separate, and runs of them count once: " 2 ;; 0\t4 " gives 2, 0 and 4.
    std::vector<std::string> answers;
    std::size_t asks;  ///< how many equations are asked before the reply
    // Empty when the run must end without a message, as it does when a typed number or a solution
    // is too large to show.
    std::optional<std::string> reply;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const SystemCase& c, std::ostream* out) {
    *out << c.name;
}

// Shared by four tables, so solutions, fractions, degenerate systems and failures all go through
// the same comparison.
class SystemDialogue : public testing::TestWithParam<SystemCase> {};

// Ordered by size from 2 upwards, as the test finds the action at index size - 2; a new size must
// go at the end and keep the sequence unbroken.
void (*const ACTIONS[])(Dialogs&) = {solveSystem2, solveSystem3, solveSystem4, solveSystem5,
                                     solveSystem6};

TEST_P(SystemDialogue, MatchesTranscript) {
    const SystemCase& c = GetParam();
    Transcript expected;
    // Counts from 1 because the number appears in the question.
    for (std::size_t k = 1; k <= c.asks; ++k) {
        // Once the script has run out, the question is expected with an empty answer. With no
        // answers and asks = 1, as in the cancel row, the transcript still holds one question.
        const std::string answer = k <= c.answers.size() ? c.answers[k - 1] : "";
        expected.push_back(DialogLine::ask("Equation " + std::to_string(k) + promptTail(c.size),
                                           "KALIMBRA PLUS", answer));
    }
    // Without a reply the expected transcript ends on the last question, so any message at all
    // would fail the case.
    if (c.reply) expected.push_back(DialogLine::tell(*c.reply));

    // Size 2 picks index 0 and size 6 index 4. Any other size would read outside the array.
    EXPECT_EQ(transcriptOf(ACTIONS[c.size - 2], c.answers, *c.format), expected);
}

// Puts a line break before each line, so the heading stands alone and the text has no break at its
// end. The lines are given in the order of the unknowns: x, y, z, t, u, v.
std::string solution(std::initializer_list<const char*> lines) {
    std::string text = SOLUTION;
    for (const char* line : lines) text += std::string{"\n"} + line;
    return text;
}

// The count includes the right-hand side, so it is one more than the number of unknowns: equation
// 1 of a six-unknown system gives wrongCount(1, 7).
std::string wrongCount(int k, int numbers) {
    return "L'equation " + std::to_string(k) + " doit contenir " + std::to_string(numbers) +
           " nombres separes par des points-virgules !";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Solutions, SystemDialogue,
    testing::Values(
        SystemCase{"TwoByTwoWhole", 2, &FRENCH_FORMAT, {"1;1;3", "1;-1;1"}, 2, solution({"x= 2", "y= 1"})},
        SystemCase{"FullStopInFrench", 2, &FRENCH_FORMAT, {"0.5;0;1", "0;4;1"}, 2, solution({"x= 2", "y= 0,25"})},
        SystemCase{"BlanksAndSemicolonsSeparate", 2, &FRENCH_FORMAT, {" 2 ;; 0\t4 ", "0 ; ; 1;;-3;"}, 2,
                   solution({"x= 2", "y= -3"})},
        SystemCase{"ZeroFirstPivot", 2, &FRENCH_FORMAT, {"0;1;2", "1;0;3"}, 2, solution({"x= 3", "y= 2"})},
        SystemCase{"ExponentsWrittenExactly", 2, &ENGLISH_FORMAT, {"1E-400 0 3E-400", "0 1e2 5"}, 2,
                   solution({"x= 3", "y= 0.05"})},
        SystemCase{"ZeroHasNoSign", 2, &FRENCH_FORMAT, {"-1;0;0", "0;-2;0"}, 2, solution({"x= 0", "y= 0"})},
        SystemCase{"ThirdsShowFifteenDigits", 3, &FRENCH_FORMAT, {"1;1;1;1", "1;-1;0;0", "0;0;3;1"}, 3,
                   solution({"x= 0,333333333333333 (1/3)", "y= 0,333333333333333 (1/3)",
                             "z= 0,333333333333333 (1/3)"})},
        SystemCase{"FourByFour", 4, &FRENCH_FORMAT, {"1;1;1;1;10", "1;-1;0;0;-1", "0;0;1;-1;-1", "1;0;2;0;7"}, 4,
                   solution({"x= 1", "y= 2", "z= 3", "t= 4"})},
        SystemCase{"FiveByFiveDecimals", 5, &FRENCH_FORMAT,
                   {"1;1;0;0;0;0,3", "0;1;1;0;0;0,5", "0;0;1;1;0;0,7", "0;0;0;1;1;0,9", "1;0;0;0;1;0,6"}, 5,
                   solution({"x= 0,1", "y= 0,2", "z= 0,3", "t= 0,4", "u= 0,5"})},
        SystemCase{"SixBySix", 6, &FRENCH_FORMAT,
                   {"2;1;-1;0;3;1;1,5", "1;-3;2;1;0;-2;0", "0;2;1;-1;1;4;-2", "3;0;1;2;-1;1;4",
                    "1;1;1;1;1;1;0,1", "-2;1;0;3;2;-1;7"}, 6,
                   solution({"x= -0,585714285714286 (-41/70)", "y= -2,07662337662338 (-1599/770)",
                             "z= -2,49025974025974 (-767/308)", "t= 3,20909090909091 (353/110)",
                             "u= 0,107142857142857 (3/28)", "v= 1,93636363636364 (213/110)"})},
        SystemCase{"SixBySixInEnglish", 6, &ENGLISH_FORMAT,
                   {"1 0 0 0 0 0 1", "0 1 0 0 0 0 2", "0 0 1 0 0 0 3", "0 0 0 1 0 0 4", "0 0 0 0 1 0 5",
                    "0 0 0 0 0 2 13"}, 6,
                   solution({"x= 1", "y= 2", "z= 3", "t= 4", "u= 5", "v= 6.5"})}),
    [](const auto& info) { return info.param.name; });

// A fraction follows a decimal only when the decimal is not the exact value and the reduced
// fraction has at most six digits above and below the bar.
INSTANTIATE_TEST_SUITE_P(
    Fractions, SystemDialogue,
    testing::Values(
        SystemCase{"DecimalsInFrench", 2, &FRENCH_FORMAT, {"0,1;0,2;0,3", "0,3;-0,1;0,1"}, 2,
                   solution({"x= 0,714285714285714 (5/7)", "y= 1,14285714285714 (8/7)"})},
        SystemCase{"DecimalsInEnglish", 2, &ENGLISH_FORMAT, {"0.1;0.2;0.3", "0.3;-0.1;0.1"}, 2,
                   solution({"x= 0.714285714285714 (5/7)", "y= 1.14285714285714 (8/7)"})},
        SystemCase{"SignOnNumerator", 2, &FRENCH_FORMAT, {"7;0;5", "0;-3;8"}, 2,
                   solution({"x= 0,714285714285714 (5/7)", "y= -2,66666666666667 (-8/3)"})},
        SystemCase{"ExactDecimalsStayAlone", 2, &FRENCH_FORMAT, {"4;0;1", "0;-8;6"}, 2,
                   solution({"x= 0,25", "y= -0,75"})},
        SystemCase{"WholeNumbersStayAlone", 2, &ENGLISH_FORMAT, {"0.3;0.6;-0.3", "0;0.7;2.1"}, 2,
                   solution({"x= -7", "y= 3"})},
        // 0,999998999999 is short but rounded; -999999/524288 ends in binary, not in 15 digits.
        SystemCase{"SixDigitsEachShow", 2, &FRENCH_FORMAT, {"999999;0;999998", "0;524288;-999999"}, 2,
                   solution({"x= 0,999998999999 (999998/999999)",
                             "y= -1,90734672546387 (-999999/524288)"})},
        SystemCase{"SevenDigitsDoNot", 2, &FRENCH_FORMAT, {"3;0;-1000000", "0;1000003;1"}, 2,
                   solution({"x= -333333,333333333", "y= 9,99997000009E-07"})},
        SystemCase{"ExponentFormReadExactly", 2, &FRENCH_FORMAT, {"300000;0;1", "0;65536;1"}, 2,
                   solution({"x= 3,33333333333333E-06 (1/300000)", "y= 1,52587890625E-05"})},
        SystemCase{"ThreeByThreeMixed", 3, &FRENCH_FORMAT, {"1;1;7;6,25", "2;4;0;1", "0;4;14;7"}, 3,
                   solution({"x= 2", "y= -0,75", "z= 0,714285714285714 (5/7)"})}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    NoneOrInfinitely, SystemDialogue,
    testing::Values(
        // In doubles 0,6 - (0,3 / 0,1) x 0,2 is not zero, and a false solution appears.
        SystemCase{"ProportionalDecimals", 2, &FRENCH_FORMAT, {"0,1;0,2;0,3", "0,3;0,6;0,9"}, 2, INFINITELY},
        SystemCase{"ParallelDecimals", 2, &FRENCH_FORMAT, {"0,1;0,2;0,3", "0,3;0,6;0,8"}, 2, NONE},
        SystemCase{"AllZero", 2, &FRENCH_FORMAT, {"0;0;0", "0;0;0"}, 2, INFINITELY},
        SystemCase{"ZeroEqualsOne", 3, &FRENCH_FORMAT, {"1;2;3;4", "0;0;0;1", "3;2;1;0"}, 3, NONE},
        SystemCase{"FourByFourDependent", 4, &FRENCH_FORMAT,
                   {"1;1;1;1;10", "1;-1;0;0;-1", "0;0;1;-1;-1", "1;0;1;0;4"}, 4, INFINITELY},
        SystemCase{"FiveByFiveRepeated", 5, &ENGLISH_FORMAT,
                   {"1 1 0 0 0 3", "0 1 1 0 0 5", "0 0 1 1 0 7", "0 0 0 1 1 9", "0 0 0 1 1 9.5"}, 5, NONE}),
    [](const auto& info) { return info.param.name; });

// An equation is checked as soon as it is answered, so asks is the number of the one that fails
// and later answers stay unused. A cancel reads as an equation with no numbers and gets the
// wrong-count message, not the one for a letter. 1E309 is past the largest double and ends the run
// silently at the first question. In the last row both equations are valid, but x = 1E300 / 1E-300
// = 1E600 cannot be shown, so the silence comes after the second question.
INSTANTIATE_TEST_SUITE_P(
    Failures, SystemDialogue,
    testing::Values(
        SystemCase{"TooFewNumbers", 2, &FRENCH_FORMAT, {"1;2", "1;1;1"}, 1, wrongCount(1, 3)},
        SystemCase{"TooManyNumbersLater", 3, &FRENCH_FORMAT, {"1;2;3;4", "1;2;3;4;5", "1;1;1;1"}, 2, wrongCount(2, 4)},
        SystemCase{"SixNeedsSeven", 6, &FRENCH_FORMAT, {"1;2;3;4;5;6"}, 1, wrongCount(1, 7)},
        SystemCase{"CancelIsNoNumbers", 2, &FRENCH_FORMAT, {}, 1, wrongCount(1, 3)},
        SystemCase{"LetterEndsAtOnce", 2, &FRENCH_FORMAT, {"1;x;3", "1;1;1"}, 1, BAD},
        SystemCase{"LetterInLastEquation", 3, &FRENCH_FORMAT, {"1;2;3;4", "1;1;1;1", "1;1;1;deux"}, 3, BAD},
        SystemCase{"CommaInEnglishIsALetter", 2, &ENGLISH_FORMAT, {"1,5;2;3", "1;1;1"}, 1, BAD},
        SystemCase{"TypedBeyondRangeIsSilent", 2, &FRENCH_FORMAT, {"1E309;1;1", "1;1;1"}, 1, std::nullopt},
        SystemCase{"SolutionBeyondRangeIsSilent", 2, &FRENCH_FORMAT, {"1E-300;0;1E300", "0;1;1"}, 2,
                   std::nullopt}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(SystemDialogue, EveryRunStartsAfresh) {
    // The second pass would differ if the action kept rows or unknowns from the first.
    for (int run = 0; run < 2; ++run) {
        ScriptedDialogs dialogs{{"1;1;3", "1;-1;1"}, FRENCH_FORMAT};
        solveSystem2(dialogs);
        // Two questions and one reply; a larger count would mean that a run asked again or replied
        // twice.
        EXPECT_EQ(dialogs.transcript().size(), 3u);
        EXPECT_EQ(dialogs.transcript().back(), DialogLine::tell(solution({"x= 2", "y= 1"})));
    }
}

}  // namespace
}  // namespace kalimbra

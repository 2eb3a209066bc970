// The equation solvers as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include "math/equation_solvers.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// Runs the first- and second-degree solvers against scripted answers and compares the whole
// conversation, line by line, with a written-out one. A table row becomes a DialogueCase through
// first or second, which pick the solver; the one parameterised test plays it through transcriptOf
// and checks the result. Because the questions are part of the expected transcript, a row fixes
// where a solver stops asking as well as what it replies. A transcript that ends on a question
// means the solver gave up without a message, as it does when a number overflows.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
constexpr const char* ASK_A = "Saisissez la valeur de a";
constexpr const char* ASK_B = "Saisissez la valeur de b";
constexpr const char* ASK_C = "Saisissez la valeur de c";
// Told on its own before the line with the complex roots, so those cases expect two tells in a
// row.
constexpr const char* COMPLEX_NOTICE =
    "Cette equation n'admet pas de solution dans IR; Je vous la resous dans C";

struct DialogueCase {
    const char* name;
    void (*action)(Dialogs&);
    // Held by address, so the format must outlive the registered tests; the ones used here are
    // named constants, not temporaries.
    const NumberFormat* format;
    // May hold more answers than the solver takes, which shows that it stopped early, or fewer, in
    // which case the unanswered question appears in the transcript with an empty answer.
    std::vector<std::string> answers;
    Transcript expected;
};

class SolverDialogue : public testing::TestWithParam<DialogueCase> {};

TEST_P(SolverDialogue, MatchesTranscript) {
    // Compares complete transcripts, so an extra question, a missing message or a different order
    // fails just as a wrong root does.
    EXPECT_EQ(transcriptOf(GetParam().action, GetParam().answers, *GetParam().format),
              GetParam().expected);
}

// First-degree questions carry "0" as their middle string and second-degree ones an empty string;
// the two helpers keep that difference out of the tables.
DialogLine firstAsk(const char* prompt, const char* answer) {
    return DialogLine::ask(prompt, "0", answer);
}
DialogLine secondAsk(const char* prompt, const char* answer) {
    return DialogLine::ask(prompt, "", answer);
}
DialogLine tell(std::string text) {
    return DialogLine::tell(std::move(text));
}

DialogueCase first(const char* name, const NumberFormat& format, std::vector<std::string> answers,
                   Transcript expected) {
    // Takes the address of the caller's format, so passing a temporary here would leave the case
    // with a dangling pointer.
    return {name, solveFirstDegree, &format, std::move(answers), std::move(expected)};
}
DialogueCase second(const char* name, const NumberFormat& format, std::vector<std::string> answers,
                    Transcript expected) {
    return {name, solveSecondDegree, &format, std::move(answers), std::move(expected)};
}

// The coefficients become 16-bit whole numbers before x = -b / a is worked out. With 2,5 and 3,5
// the halves go to the even neighbours 2 and 4, giving -2 rather than -1,4. For b = -32768 the
// negation, 32768, no longer fits and the run ends silently, while 40000 already fails on reading
// a, before b is asked. A zero b with a negative a must show 0, not -0. An exhausted script counts
// as a cancel and gets the same message as a letter.
INSTANTIATE_TEST_SUITE_P(
    FirstDegree, SolverDialogue,
    testing::Values(
        first("WholeSolution", FRENCH_FORMAT, {"2", "-6"},
              {firstAsk(ASK_A, "2"), firstAsk(ASK_B, "-6"),
               tell("La solution cherchee est  x= 3")}),
        first("HalvesRoundToEven", FRENCH_FORMAT, {"2,5", "3,5"},
              {firstAsk(ASK_A, "2,5"), firstAsk(ASK_B, "3,5"),
               tell("La solution cherchee est  x= -2")}),
        first("HalvesRoundToEvenInEnglish", ENGLISH_FORMAT, {"2.5", "3.5"},
              {firstAsk(ASK_A, "2.5"), firstAsk(ASK_B, "3.5"),
               tell("La solution cherchee est  x= -2")}),
        first("FractionInFrench", FRENCH_FORMAT, {"3", "1"},
              {firstAsk(ASK_A, "3"), firstAsk(ASK_B, "1"),
               tell("La solution cherchee est  x= -0,333333333333333")}),
        first("FractionInEnglish", ENGLISH_FORMAT, {"4", "1"},
              {firstAsk(ASK_A, "4"), firstAsk(ASK_B, "1"),
               tell("La solution cherchee est  x= -0.25")}),
        first("ZeroSolutionHasNoSign", FRENCH_FORMAT, {"-5", "0"},
              {firstAsk(ASK_A, "-5"), firstAsk(ASK_B, "0"),
               tell("La solution cherchee est  x= 0")}),
        first("NoSolution", FRENCH_FORMAT, {"0", "5"},
              {firstAsk(ASK_A, "0"), firstAsk(ASK_B, "5"), tell("Pas de solution !")}),
        first("ZeroByZeroIsSilent", FRENCH_FORMAT, {"0", "0"},
              {firstAsk(ASK_A, "0"), firstAsk(ASK_B, "0")}),
        first("NegatingSmallestIsSilent", FRENCH_FORMAT, {"1", "-32768"},
              {firstAsk(ASK_A, "1"), firstAsk(ASK_B, "-32768")}),
        first("LargestMagnitudes", FRENCH_FORMAT, {"-32768", "32767"},
              {firstAsk(ASK_A, "-32768"), firstAsk(ASK_B, "32767"),
               tell("La solution cherchee est  x= 0,999969482421875")}),
        first("OutOfRangeStopsAtA", FRENCH_FORMAT, {"40000", "1"}, {firstAsk(ASK_A, "40000")}),
        first("LetterStopsAtA", FRENCH_FORMAT, {"x", "1"}, {firstAsk(ASK_A, "x"), tell(BAD)}),
        first("CancelAtA", FRENCH_FORMAT, {}, {firstAsk(ASK_A, ""), tell(BAD)}),
        first("CancelAtB", FRENCH_FORMAT, {"2"},
              {firstAsk(ASK_A, "2"), firstAsk(ASK_B, ""), tell(BAD)}),
        first("CommaInEnglishIsALetter", ENGLISH_FORMAT, {"2,5"},
              {firstAsk(ASK_A, "2,5"), tell(BAD)})),
    [](const auto& info) { return info.param.name; });

// Here a is checked before b is asked, but b and c are both asked before either is read, so a bad
// b still leads to the question for c. Coefficients stay decimal: 0,5, -1 and -4 give a
// discriminant of 1 + 8 = 9 and roots (1 - 3) / 1 = -2 and (1 + 3) / 1 = 4. The root with the
// minus sign comes first. In the complex case the imaginary part is divided by 2a with its sign,
// so a = -1, b = 2, c = -5 gives 4 / -2 = -2 for Z1.
INSTANTIATE_TEST_SUITE_P(
    SecondDegree, SolverDialogue,
    testing::Values(
        second("ZeroA", FRENCH_FORMAT, {"0", "1", "2"},
               {secondAsk(ASK_A, "0"), tell("a ne peut pas etre nul")}),
        second("ZeroAWrittenAsDecimal", FRENCH_FORMAT, {" 0,0 "},
               {secondAsk(ASK_A, " 0,0 "), tell("a ne peut pas etre nul")}),
        second("CancelAtA", FRENCH_FORMAT, {}, {secondAsk(ASK_A, ""), tell(BAD)}),
        second("LetterInBStillAsksC", FRENCH_FORMAT, {"1", "b", "2"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "b"), secondAsk(ASK_C, "2"), tell(BAD)}),
        second("CancelAtBStillAsksC", FRENCH_FORMAT, {"1", "", "2"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, ""), secondAsk(ASK_C, "2"), tell(BAD)}),
        second("CancelAtC", FRENCH_FORMAT, {"1", "2"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "2"), secondAsk(ASK_C, ""), tell(BAD)}),
        second("TwoRealRoots", FRENCH_FORMAT, {"1", "-3", "2"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "-3"), secondAsk(ASK_C, "2"),
                tell("Les solution de votre equations sont X1= 1et X2= 2")}),
        second("DoubleRoot", FRENCH_FORMAT, {"1", "2", "1"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "2"), secondAsk(ASK_C, "1"),
                tell("Les solution de votre equations sont X1= -1et X2= -1")}),
        second("DecimalAIsNotRounded", FRENCH_FORMAT, {"0,5", "-1", "-4"},
               {secondAsk(ASK_A, "0,5"), secondAsk(ASK_B, "-1"), secondAsk(ASK_C, "-4"),
                tell("Les solution de votre equations sont X1= -2et X2= 4")}),
        second("DecimalAInEnglish", ENGLISH_FORMAT, {"0.5", "-1", "-4"},
               {secondAsk(ASK_A, "0.5"), secondAsk(ASK_B, "-1"), secondAsk(ASK_C, "-4"),
                tell("Les solution de votre equations sont X1= -2et X2= 4")}),
        second("IrrationalRoots", FRENCH_FORMAT, {"1", "0", "-2"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "0"), secondAsk(ASK_C, "-2"),
                tell("Les solution de votre equations sont X1= -1,4142135623731et X2= "
                     "1,4142135623731")}),
        second("ComplexRoots", FRENCH_FORMAT, {"1", "2", "5"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "2"), secondAsk(ASK_C, "5"),
                tell(COMPLEX_NOTICE),
                tell("Les solution dans C sont Z1= -1 + i( 2) et Z2= -1 + i( -2)")}),
        second("ComplexRootsNegativeA", FRENCH_FORMAT, {"-1", "2", "-5"},
               {secondAsk(ASK_A, "-1"), secondAsk(ASK_B, "2"), secondAsk(ASK_C, "-5"),
                tell(COMPLEX_NOTICE),
                tell("Les solution dans C sont Z1= 1 + i( -2) et Z2= 1 + i( 2)")}),
        second("ComplexRootsZeroB", ENGLISH_FORMAT, {"2", "0", "1"},
               {secondAsk(ASK_A, "2"), secondAsk(ASK_B, "0"), secondAsk(ASK_C, "1"),
                tell(COMPLEX_NOTICE),
                tell("Les solution dans C sont Z1= 0 + i( 0.707106781186548) et Z2= 0 + i( "
                     "-0.707106781186548)")}),
        second("HugeCoefficientIsSilent", FRENCH_FORMAT, {"1", "1E200", "1"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "1E200"), secondAsk(ASK_C, "1")}),
        second("TypedBeyondRangeIsSilent", FRENCH_FORMAT, {"1E309"}, {secondAsk(ASK_A, "1E309")}),
        // b squared comes first: b fails before c is ever read, and decides the kind.
        second("SquareOfBOverflowsBeforeCIsRead", FRENCH_FORMAT, {"1", "1E200", "x"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "1E200"), secondAsk(ASK_C, "x")}),
        second("LetterInBBeforeCIsRead", FRENCH_FORMAT, {"1", "x", "1E309"},
               {secondAsk(ASK_A, "1"), secondAsk(ASK_B, "x"), secondAsk(ASK_C, "1E309"),
                tell(BAD)})),
    [](const auto& info) { return info.param.name; });

// Guards against coefficients or results being carried over from one run of the solver to the
// next.
TEST(SolverDialogue, EveryRunStartsAfresh) {
    for (int run = 0; run < 2; ++run) {
        // New dialogs for each pass give both runs the same script and an empty transcript, so a
        // difference could come only from state kept outside them.
        ScriptedDialogs dialogs{{"2", "-6"}, FRENCH_FORMAT};
        solveFirstDegree(dialogs);
        EXPECT_EQ(dialogs.transcript().back(), tell("La solution cherchee est  x= 3"));
    }
}

}  // namespace
}  // namespace kalimbra

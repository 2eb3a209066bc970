// The combustion balancers as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include "chemistry/combustion.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// Transcripts are compared letter for letter, so the spelling and spacing of these texts are part
// of what is tested; a change here has to go together with the same change in the text the
// balancers show.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
constexpr const char* HYDROCARBON_INTRO = "Combustion d'un hydrocarbure CxHy. Precisez x et y.";
constexpr const char* ASK_X = "Que vos le nombre d'atome x de carbone?, Cx";
constexpr const char* ASK_Y = "Que vos le nombre d'atome y de l'hydrogene?, Hy";
constexpr const char* ALCOHOL_INTRO =
    "Les alcools ont pour formule generale CnH(2n+1)OH. Vous etes sur le point de realiser la "
    "combustion d'un alcool. Pour cela, vous devez preciser le nombre d'atome n de carbone mis "
    "en jeu.";
constexpr const char* ASK_N = "Que vos le nombre n d'atome de carbone ?";
// Ends with the C that opens both formulas, so the text in each row starts directly with the
// carbon count: "2H6 ..." or "2H5OH ...".
constexpr const char* EQUATION = "L'equation equilibree donne C";

struct DialogueCase {
    const char* name;
    // Held by address, not copied: the format passed to the builders below must outlive the test
    // run, as a namespace-level constant does and a temporary would not.
    const NumberFormat* format;
    std::vector<std::string> answers;
    Transcript expected;
};
// Lets a failing row be shown by its name instead of a dump of its bytes. It must stay in the
// namespace of DialogueCase, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const DialogueCase& c, std::ostream* out) {
    *out << c.name;
}

// The title is the one a question gets when the action passes none, so a balancer that set its own
// title would fail each row.
DialogLine ask(const char* prompt, const char* answer) {
    return DialogLine::ask(prompt, "KALIMBRA PLUS", answer);
}
DialogLine tell(std::string text) {
    return DialogLine::tell(std::move(text));
}

// Introduction and questions with their answers, then `after`: what follows the last answer.
DialogueCase hydrocarbon(const char* name, const NumberFormat& format, const char* x, const char* y,
                         Transcript after) {
    // Both questions are expected whatever x holds, so the balancer has to ask for y before it
    // judges x. An empty `after` means that nothing at all is told once y is answered.
    Transcript expected{tell(HYDROCARBON_INTRO), ask(ASK_X, x), ask(ASK_Y, y)};
    expected.insert(expected.end(), after.begin(), after.end());
    return {name, &format, {x, y}, std::move(expected)};
}

DialogueCase alcohol(const char* name, const NumberFormat& format, const char* n,
                     Transcript after) {
    // One question here, so `after` follows directly on the answer for n.
    Transcript expected{tell(ALCOHOL_INTRO), ask(ASK_N, n)};
    expected.insert(expected.end(), after.begin(), after.end());
    return {name, &format, {n}, std::move(expected)};
}

// The rows carry no action; the fixture decides which balancer runs. A row added to the wrong
// suite would be played against the other balancer's introduction and fail.
class HydrocarbonDialogue : public testing::TestWithParam<DialogueCase> {};
class AlcoholDialogue : public testing::TestWithParam<DialogueCase> {};

TEST_P(HydrocarbonDialogue, MatchesTranscript) {
    EXPECT_EQ(transcriptOf(balanceHydrocarbonCombustion, GetParam().answers, *GetParam().format),
              GetParam().expected);
}

TEST_P(AlcoholDialogue, MatchesTranscript) {
    EXPECT_EQ(transcriptOf(balanceAlcoholCombustion, GetParam().answers, *GetParam().format),
              GetParam().expected);
}

std::string equation(const char* rest) {
    return std::string{EQUATION} + rest;
}

// The typed x returns unchanged in both carbon places, while the oxygen and water terms are
// computed and formatted: "1E20" stays as typed, yet the computed oxygen count reads "1E+20". For
// x = 2,5 and y = 5 they are 2,5 + 1,25 = 3,75 and 5/2 = 2,5. A comma under the English format
// counts as a letter, and an empty answer, which stands for Cancel, gets the same message.
// Overflow tells nothing, so when both answers are unusable, y alone decides between the message
// and silence.
INSTANTIATE_TEST_SUITE_P(
    Combustion, HydrocarbonDialogue,
    testing::Values(
        hydrocarbon("Ethane", FRENCH_FORMAT, "2", "6",
                    {tell(equation("2H6 + 3,5O2 -----> 2CO2 + 3H2O"))}),
        hydrocarbon("Propane", FRENCH_FORMAT, "3", "8",
                    {tell(equation("3H8 + 5O2 -----> 3CO2 + 4H2O"))}),
        hydrocarbon("MethaneWritesOutOnes", FRENCH_FORMAT, "1", "4",
                    {tell(equation("1H4 + 2O2 -----> 1CO2 + 2H2O"))}),
        hydrocarbon("LeadingZeroKeptAsTyped", FRENCH_FORMAT, "02", "6",
                    {tell(equation("02H6 + 3,5O2 -----> 02CO2 + 3H2O"))}),
        hydrocarbon("BlanksKeptAsTyped", FRENCH_FORMAT, " 2 ", "6",
                    {tell(equation(" 2 H6 + 3,5O2 ----->  2 CO2 + 3H2O"))}),
        hydrocarbon("ExponentTypedAndShown", FRENCH_FORMAT, "1E20", "4",
                    {tell(equation("1E20H4 + 1E+20O2 -----> 1E20CO2 + 2H2O"))}),
        hydrocarbon("DecimalsInFrench", FRENCH_FORMAT, "2,5", "5",
                    {tell(equation("2,5H5 + 3,75O2 -----> 2,5CO2 + 2,5H2O"))}),
        hydrocarbon("DecimalsInEnglish", ENGLISH_FORMAT, "2.5", "5",
                    {tell(equation("2.5H5 + 3.75O2 -----> 2.5CO2 + 2.5H2O"))}),
        hydrocarbon("CommaInEnglishIsALetter", ENGLISH_FORMAT, "2,5", "5", {tell(BAD)}),
        hydrocarbon("CancelAtXStillAsksY", FRENCH_FORMAT, "", "6", {tell(BAD)}),
        hydrocarbon("CancelAtY", FRENCH_FORMAT, "2", "", {tell(BAD)}),
        hydrocarbon("WordForX", FRENCH_FORMAT, "deux", "6", {tell(BAD)}),
        hydrocarbon("TypedBeyondRangeIsSilent", FRENCH_FORMAT, "2", "1E309", {}),
        hydrocarbon("SumBeyondRangeIsSilent", FRENCH_FORMAT, "1,7E308", "1,7E308", {}),
        // y / 4 comes first: y fails before x is ever read, and decides the kind.
        hydrocarbon("QuarterOfYOverflowsBeforeXIsRead", FRENCH_FORMAT, "abc", "1E309", {}),
        hydrocarbon("WordForYBeforeXIsRead", FRENCH_FORMAT, "1E309", "abc", {tell(BAD)})),
    [](const auto& info) { return info.param.name; });

// Hydrogen shows 2n + 1, oxygen 3n/2 and water n + 1: for n = 1,5 these are 4, 2,25 and 2,5.
// Negative terms keep their sign after the plus, as in "+ -3O2", and zero still yields 0H1OH with
// one water. For 1E308 even 2n is beyond the largest double, and the run ends without a message.
// The arrow has six dashes, one more than the hydrocarbon's.
INSTANTIATE_TEST_SUITE_P(
    Combustion, AlcoholDialogue,
    testing::Values(alcohol("Methanol", FRENCH_FORMAT, "1",
                            {tell(equation("1H3OH + 1,5O2 ------> 1CO2 + 2H2O"))}),
                    alcohol("Ethanol", FRENCH_FORMAT, "2",
                            {tell(equation("2H5OH + 3O2 ------> 2CO2 + 3H2O"))}),
                    alcohol("Propanol", FRENCH_FORMAT, "3",
                            {tell(equation("3H7OH + 4,5O2 ------> 3CO2 + 4H2O"))}),
                    alcohol("ZeroIsComputed", FRENCH_FORMAT, "0",
                            {tell(equation("0H1OH + 0O2 ------> 0CO2 + 1H2O"))}),
                    alcohol("NegativeIsComputed", FRENCH_FORMAT, "-2",
                            {tell(equation("-2H-3OH + -3O2 ------> -2CO2 + -1H2O"))}),
                    alcohol("LeadingZeroKeptAsTyped", FRENCH_FORMAT, "02",
                            {tell(equation("02H5OH + 3O2 ------> 02CO2 + 3H2O"))}),
                    alcohol("DecimalsInFrench", FRENCH_FORMAT, "1,5",
                            {tell(equation("1,5H4OH + 2,25O2 ------> 1,5CO2 + 2,5H2O"))}),
                    alcohol("DecimalsInEnglish", ENGLISH_FORMAT, "1.5",
                            {tell(equation("1.5H4OH + 2.25O2 ------> 1.5CO2 + 2.5H2O"))}),
                    alcohol("WordInsteadOfNumber", FRENCH_FORMAT, "trois", {tell(BAD)}),
                    alcohol("Cancel", FRENCH_FORMAT, "", {tell(BAD)}),
                    alcohol("ProductBeyondRangeIsSilent", FRENCH_FORMAT, "1E308", {}),
                    alcohol("TypedBeyondRangeIsSilent", FRENCH_FORMAT, "1E309", {}),
                    // 2n + 1 still fits; 3n does not, so the oxygen term fails on its own.
                    alcohol("TripleBeyondRangeIsSilent", FRENCH_FORMAT, "7E307", {})),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

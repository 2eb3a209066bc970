// The complex-number actions as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "math/complex_numbers.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// This reply is expected both for an answer that is no number and for a question left without an
// answer, so the letter cases and the cancel cases below share it.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
constexpr const char* REAL_1 = "Saisissez la valeur de la partie reelle de Z1";
constexpr const char* IMAGINARY_1 = "Saisissez la valeur de la partie imaginaire de Z1";
constexpr const char* REAL_2 = "Saisissez la valeur de la partie reelle de Z2";
constexpr const char* IMAGINARY_2 = "Saisissez la valeur de la partie imaginaire de Z2";
constexpr const char* REAL = "Saisissez la valeur de la partie reelle de Z";
constexpr const char* IMAGINARY = "Saisissez la valeur de la partie imaginaire de Z";
// This lead ends in a newline where the product and quotient leads end in a space, so the sum is
// expected on the line below its heading.
constexpr const char* SUM = " La somme de vos deux nombres complexes est Z=z1 + z2 = \n";
constexpr const char* PRODUCT = "Le produit de vos deux nombres complexes est Z=z1 x z2 = ";
constexpr const char* QUOTIENT = "Le rapport de vos deux nombres complexes est Z=z1 / z2 = ";
constexpr const char* MODULUS = "Le complexe Z a pour module |Z| = ";

// One row of the tables: the action to run, the answers fed to it and the whole transcript it must
// leave. The helpers below derive the transcript from the answers, so a row states its answers
// once.
struct DialogueCase {
    const char* name;
    void (*action)(Dialogs&);
    // Held by pointer, and the helpers take the address of the reference they are given. The
    // format must therefore outlive the case; a temporary passed to sum() or modulus() would
    // dangle by the time the test reads it.
    const NumberFormat* format;
    std::vector<std::string> answers;
    Transcript expected;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const DialogueCase& c, std::ostream* out) {
    *out << c.name;
}

class ComplexDialogue : public testing::TestWithParam<DialogueCase> {};

// Whole transcripts are compared, so a question too many, a missing reply or a changed title fails
// just as a wrong result does.
TEST_P(ComplexDialogue, MatchesTranscript) {
    EXPECT_EQ(transcriptOf(GetParam().action, GetParam().answers, *GetParam().format),
              GetParam().expected);
}

DialogLine tell(std::string text) {
    return DialogLine::tell(std::move(text));
}

// The questions as they were asked: the sum's titled "KALIMBRA PLUS", the others untitled.
Transcript asked(const char* title, const std::vector<const char*>& prompts,
                 const std::vector<std::string>& answers) {
    // A prompt beyond the last answer gets the fallback reply instead of reading past the end of
    // the vector. CancelAtThirdPart has two answers and three asks, so its third line is built
    // that way.
    Transcript lines;
    for (std::size_t i = 0; i < prompts.size(); ++i)
        lines.push_back(DialogLine::ask(prompts[i], title, i < answers.size() ? answers[i] : ""));
    return lines;
}

// An empty reply adds no line, which is how a case demands that the action end in silence after
// its last question.
Transcript then(Transcript lines, std::optional<std::string> reply) {
    if (reply) lines.push_back(tell(*reply));
    return lines;
}

const std::vector<const char*> TWO_NUMBERS{REAL_1, IMAGINARY_1, REAL_2, IMAGINARY_2};

DialogueCase twoNumbers(const char* name, void (*action)(Dialogs&), const char* title,
                        std::vector<std::string> answers, std::size_t asks,
                        std::optional<std::string> reply,
                        const NumberFormat& format = FRENCH_FORMAT) {
    // Keeps the first asks questions, since an action that stops early must not ask the rest: with
    // asks at 1 the prompt for the real part of Z1 is the whole list. The count must not exceed 4,
    // or the range runs past the end of TWO_NUMBERS.
    const std::vector<const char*> prompts(TWO_NUMBERS.begin(),
                                           TWO_NUMBERS.begin() + static_cast<std::ptrdiff_t>(asks));
    // Must be built before the return statement moves answers into the case, because asked() still
    // reads them to fill in the replies.
    auto expected = then(asked(title, prompts, answers), std::move(reply));
    return {name, action, &format, std::move(answers), std::move(expected)};
}

DialogueCase sum(const char* name, std::vector<std::string> answers, std::size_t asks,
                 std::optional<std::string> reply, const NumberFormat& format = FRENCH_FORMAT) {
    return twoNumbers(name, addComplex, "KALIMBRA PLUS", std::move(answers), asks, std::move(reply),
                      format);
}
// Takes no format, so these cases run with the FRENCH_FORMAT default of twoNumbers().
DialogueCase product(const char* name, std::vector<std::string> answers, std::size_t asks,
                     std::optional<std::string> reply) {
    return twoNumbers(name, multiplyComplex, "", std::move(answers), asks, std::move(reply));
}
DialogueCase quotient(const char* name, std::vector<std::string> answers, std::size_t asks,
                      std::optional<std::string> reply) {
    return twoNumbers(name, divideComplex, "", std::move(answers), asks, std::move(reply));
}
DialogueCase modulus(const char* name, std::vector<std::string> answers, std::size_t asks,
                     std::optional<std::string> reply, const NumberFormat& format = FRENCH_FORMAT) {
    // Any count other than 2 yields the single question for the real part, so asks here is in
    // effect a choice between one question and both.
    const std::vector<const char*> prompts =
        asks == 2 ? std::vector<const char*>{REAL, IMAGINARY} : std::vector<const char*>{REAL};
    auto expected = then(asked("", prompts, answers), std::move(reply));
    return {name, modulusAndArgument, &format, std::move(answers), std::move(expected)};
}

// Joins the two texts with nothing between them; the space or newline before the result has to
// come from the lead.
std::string plus(const char* lead, std::string tail) {
    return std::string{lead} + tail;
}

// Parts are rounded before they are added, halves going to the even neighbour: 2,5 and 0,5 become
// 2 and 0, 3,5 and -0,5 become 4 and 0, giving 2 + i(4). Both parts and sums must lie between
// -32768 and 32767. A part outside, such as 32767,5 which rounds to 32768, ends the run at its own
// question, while 30000 + 30000 = 60000 is found too large after all four. Neither gives a
// message, unlike a letter.
INSTANTIATE_TEST_SUITE_P(
    Sum, ComplexDialogue,
    testing::Values(
        sum("ResultOnItsOwnLine", {"3", "4", "1", "-2"}, 4, plus(SUM, "4 + i(2)")),
        sum("PartsRoundHalvesToEven", {"2,5", "3,5", "0,5", "-0,5"}, 4, plus(SUM, "2 + i(4)")),
        sum("EnglishSeparator", {"2.5", "3.5", "1", "1"}, 4, plus(SUM, "3 + i(5)"), ENGLISH_FORMAT),
        sum("OverflowAfterAllFourAsks", {"30000", "0", "30000", "0"}, 4, std::nullopt),
        sum("SmallestSumStillFits", {"-32768", "32767", "0", "0"}, 4,
            plus(SUM, "-32768 + i(32767)")),
        sum("LetterStopsAtFirstPart", {"x", "1", "1", "1"}, 1, BAD),
        sum("CancelAtThirdPart", {"1", "2"}, 3, BAD),
        sum("PartOutOfRangeStopsAtOnce", {"1", "32767,5", "1", "1"}, 2, std::nullopt),
        sum("CommaInEnglishIsALetter", {"1,5"}, 1, BAD, ENGLISH_FORMAT)),
    [](const auto& info) { return info.param.name; });

// The real part is 3·1 - 4·(-2) = 11 and the imaginary part 3·(-2) + 4·1 = -2. The range applies
// to the products and to their difference: 200·200 = 40000 is already too large, whereas 181·181 =
// 32761 fits but 32761 - (-32761) = 65522 does not.
INSTANTIATE_TEST_SUITE_P(Product, ComplexDialogue,
                         testing::Values(product("ThreeFourTimesOneMinusTwo", {"3", "4", "1", "-2"},
                                                 4, plus(PRODUCT, "11 + i(-2)")),
                                         product("ProductOutOfRangeIsSilent",
                                                 {"200", "0", "200", "0"}, 4, std::nullopt),
                                         product("DifferenceOutOfRangeIsSilent",
                                                 {"181", "-181", "181", "181"}, 4, std::nullopt),
                                         product("CancelAtFirstPart", {}, 1, BAD)),
                         [](const auto& info) { return info.param.name; });

// Numerators keep to the 16-bit range but the denominator does not. 200/200 would be 1, yet
// 200·200 = 40000 silences it. For 100 + 100i over 150 + 150i the numerator is 15000 + 15000 =
// 30000 and the denominator 22500 + 22500 = 45000, so 0,67 is shown as 1. Exact halves go to the
// even neighbour: 2,5 to 2 and 3,5 to 4.
INSTANTIATE_TEST_SUITE_P(
    Quotient, ComplexDialogue,
    testing::Values(
        quotient("ThreeFourOverOneMinusTwo", {"3", "4", "1", "-2"}, 4, plus(QUOTIENT, "-1 + i(2)")),
        quotient("HalfRoundsDownToEven", {"5", "0", "2", "0"}, 4, plus(QUOTIENT, "2 + i(0)")),
        quotient("HalfRoundsUpToEven", {"7", "0", "2", "0"}, 4, plus(QUOTIENT, "4 + i(0)")),
        quotient("ByZeroIsSilent", {"3", "4", "0", "0"}, 4, std::nullopt),
        quotient("ZeroByZeroIsSilent", {"0", "0", "0", "0"}, 4, std::nullopt),
        quotient("NumeratorOutOfRangeIsSilent", {"200", "0", "200", "0"}, 4, std::nullopt),
        quotient("DenominatorBeyond16BitsIsDouble", {"100", "100", "150", "150"}, 4,
                 plus(QUOTIENT, "1 + i(0)")),
        quotient("LetterAtLastPart", {"1", "1", "1", "i"}, 4, BAD)),
    [](const auto& info) { return info.param.name; });

// An angle is named when a part is zero or both parts are equal; otherwise, as for 1 and -1, the
// cosine and sine are given. Decimals carry at most fifteen significant digits with trailing zeros
// dropped. The cosine ending in 547 comes from dividing by the double nearest √2; the true value
// would round to 548. Both parts zero leave no direction and no message.
INSTANTIATE_TEST_SUITE_P(
    ModulusAndArgument, ComplexDialogue,
    testing::Values(
        modulus("CosineAndSine", {"3", "4"}, 2, plus(MODULUS, "5 ;Cost = 0,6 Sint = 0,8")),
        modulus("CosineAndSineInEnglish", {"3", "4"}, 2, plus(MODULUS, "5 ;Cost = 0.6 Sint = 0.8"),
                ENGLISH_FORMAT),
        modulus("ArgumentPi", {"-2", "0"}, 2, plus(MODULUS, "2 ;pour argument Pi")),
        modulus("ArgumentZero", {"5", "0"}, 2, plus(MODULUS, "5 ;pour argument 0")),
        modulus("ArgumentMinusHalfPi", {"0", "-7"}, 2, plus(MODULUS, "7 ;pour argument -(Pi/2)")),
        modulus("ArgumentHalfPi", {"0", "3"}, 2, plus(MODULUS, "3 ;pour argument Pi/2")),
        modulus("ArgumentQuarterPi", {"2", "2"}, 2,
                plus(MODULUS, "2,82842712474619 ;pour argument Pi/4")),
        modulus("EqualNegativePartsPointAtMinusThreeQuartersPi", {"-3", "-3"}, 2,
                plus(MODULUS, "4,24264068711928 ;pour argument -(3Pi/4)")),
        modulus("OppositePartsAreNoDirection", {"1", "-1"}, 2,
                plus(MODULUS,
                     "1,4142135623731 ;Cost = 0,707106781186547 Sint = -0,707106781186547")),
        modulus("LargestParts", {"-32768", "32767"}, 2,
                plus(MODULUS,
                     "46340,2429104553 ;Cost = -0,707117570862083 Sint = 0,707095991346371")),
        modulus("ZeroIsSilent", {"0", "0"}, 2, std::nullopt),
        modulus("LetterStopsAtRealPart", {"a", "1"}, 1, BAD),
        modulus("OutOfRangeStopsAtRealPart", {"40000", "1"}, 1, std::nullopt),
        modulus("CancelAtImaginaryPart", {"1"}, 2, BAD)),
    [](const auto& info) { return info.param.name; });

TEST(ComplexDialogue, EveryRunStartsAfresh) {
    for (int run = 0; run < 2; ++run) {
        // A new dialog for each run means that a difference in the second one could come only from
        // something multiplyComplex kept. Four questions and one reply make the five lines.
        ScriptedDialogs dialogs{{"3", "4", "1", "-2"}, FRENCH_FORMAT};
        multiplyComplex(dialogs);
        EXPECT_EQ(dialogs.transcript().size(), 5u);
        EXPECT_EQ(dialogs.transcript().back(), tell(plus(PRODUCT, "11 + i(-2)")));
    }
}

}  // namespace
}  // namespace kalimbra

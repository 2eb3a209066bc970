// The sum-product action as dialogue transcripts: answers in, asks and tells out.
#include <gtest/gtest.h>

#include <ostream>

#include "math/sum_product.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// Runs the sum-product action against scripted answers and compares the whole transcript,
// including runs that end without a message. A row gives the two answers and the tells expected
// after them; the test adds the two asks itself, since they are the same for each row. The
// builders real and complex hold the fixed sentence of each result, so the rows carry just the
// numbers as the user reads them in the chosen format.
constexpr const char* BAD =
    "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
constexpr const char* ASK_SUM = "Saisissez la somme S des deux nombres";
constexpr const char* ASK_PRODUCT = "Saisissez le produit P des deux nombres";
// Told before the complex pair, as a message of its own.
constexpr const char* NOT_REAL =
    "Ces deux nombres n'existent pas dans IR; Je vous les donne dans C";

struct SumProductCase {
    const char* name;
    // Decides the decimal sign for answers and replies alike: 2,5 is a number in French and counts
    // as a letter in English.
    const NumberFormat* format;
    std::string sum;
    std::string product;
    // Empty when the calculation leaves the range of a double and ends without a word, as for S =
    // 1E200, whose square is 1E400.
    std::vector<std::string> replies;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const SumProductCase& c, std::ostream* out) {
    *out << c.name;
}

class SumProductDialogue : public testing::TestWithParam<SumProductCase> {};

// Both answers stay texts, so both are always asked before anything is read.
TEST_P(SumProductDialogue, MatchesTranscript) {
    const SumProductCase& c = GetParam();
    Transcript expected{DialogLine::ask(ASK_SUM, "KALIMBRA PLUS", c.sum),
                        DialogLine::ask(ASK_PRODUCT, "KALIMBRA PLUS", c.product)};
    for (const std::string& reply : c.replies) expected.push_back(DialogLine::tell(reply));

    EXPECT_EQ(transcriptOf(solveSumProduct, {c.sum, c.product}, *c.format), expected);
}

std::string real(const char* x, const char* y) {
    return std::string{"Les deux nombres cherches sont x= "} + x + " et y= " + y;
}
// Both numbers share the real part, and a negative imaginary part keeps its sign inside the
// brackets: Z2= 1 + i( -2).
std::string complex(const char* re, const char* im1, const char* im2) {
    return std::string{"Les deux nombres dans C sont Z1= "} + re + " + i( " + im1 +
           ") et Z2= " + re + " + i( " + im2 + ")";
}

// With S = 2,5 and P = 1, S² - 4P is 2,25 with root 1,5, so x = (2,5 - 1,5) / 2 = 0,5 and y = 2. P
// = 1E308 fits a double but 4P does not, so that row expects silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumProductDialogue,
    testing::Values(
        SumProductCase{"WholeRoots", &FRENCH_FORMAT, "5", "6", {real("2", "3")}},
        SumProductCase{"DoubleRoot", &FRENCH_FORMAT, "4", "4", {real("2", "2")}},
        SumProductCase{"DecimalSumInFrench", &FRENCH_FORMAT, "2,5", "1", {real("0,5", "2")}},
        SumProductCase{"DecimalSumInEnglish", &ENGLISH_FORMAT, "2.5", "1", {real("0.5", "2")}},
        SumProductCase{"IrrationalRoots",
                       &FRENCH_FORMAT,
                       "1",
                       "-1",
                       {real("-0,618033988749895", "1,61803398874989")}},
        SumProductCase{
            "ComplexRoots", &FRENCH_FORMAT, "2", "5", {NOT_REAL, complex("1", "2", "-2")}},
        SumProductCase{"ComplexRootsInEnglish",
                       &ENGLISH_FORMAT,
                       "1",
                       "1",
                       {NOT_REAL, complex("0.5", "0.866025403784439", "-0.866025403784439")}},
        SumProductCase{"CancelledSumAfterBothAsks", &FRENCH_FORMAT, "", "6", {BAD}},
        SumProductCase{"LetterInProduct", &FRENCH_FORMAT, "5", "six", {BAD}},
        SumProductCase{"CommaInEnglishIsALetter", &ENGLISH_FORMAT, "2,5", "1", {BAD}},
        SumProductCase{"SquareBeyondRangeIsSilent", &FRENCH_FORMAT, "1E200", "1", {}},
        SumProductCase{"ProductBeyondRangeIsSilent", &FRENCH_FORMAT, "0", "1E308", {}},
        // S squared comes first: S fails before P is ever read, and decides the kind.
        SumProductCase{"SquareOfSOverflowsBeforePIsRead", &FRENCH_FORMAT, "1E200", "x", {}},
        SumProductCase{"LetterInSumBeforePIsRead", &FRENCH_FORMAT, "x", "1E309", {BAD}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kalimbra

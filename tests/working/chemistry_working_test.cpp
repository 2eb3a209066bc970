// The worked solutions of the combustions and of the element card, checked line by line on
// examples worked by hand; every balanced equation counts the same atoms on both sides.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "chemistry/combustion.h"
#include "chemistry/element_lookup.h"
#include "support/transcript.h"
#include "working/working.h"

namespace kalimbra {
namespace {

// Runs calculators on typed answers and compares the worked solution they produce, line by line,
// with texts worked out by hand. workingFor is the shared path: it gets the outcome of the action
// and turns it into lines. The element tests then check single lines of the card. For the
// combustions a small parser reads the final equation back from the text, counts the atoms on each
// side and compares them with the closing check and the fuel asked for; random formulas go through
// it. NB is the narrow no-break space as a literal, so it joins the strings around it.
#define NB "\u202F"

// One calculation: the answers in the order of the questions, as typed, and the complete working
// expected. The name must hold only letters, digits and underscores, because it also becomes the
// test's name.
struct WorkedCase {
    const char* name;
    CalculatorAction action;
    std::vector<std::string> answers;
    std::vector<std::string> lines;
};
// GoogleTest finds this function by its argument type and prints the name alone, not the long
// lists of lines.
void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << c.name;
}

// The same format serves for reading the answers and for writing the working. Without an outcome
// the result is an empty list, which then fails the comparison or the size check of the caller.
std::vector<std::string> workingFor(CalculatorAction action, std::vector<std::string> answers,
                                    const NumberFormat& format = FRENCH_FORMAT) {
    const auto outcome = outcomeOf(action, std::move(answers), format);
    return outcome ? workingOf(*outcome, format) : std::vector<std::string>{};
}

class ChemistryWorking : public testing::TestWithParam<WorkedCase> {};

// Whole lists are compared, so a line too many or too few fails as well.
TEST_P(ChemistryWorking, IsWrittenLineByLine) {
    EXPECT_EQ(workingFor(GetParam().action, GetParam().answers), GetParam().lines);
}

// The cases take the different ways through the working: whole coefficients, halves cleared by 2,
// quarters cleared by 4, formulas that no hydrocarbon has, and answers that allow no equation. For
// C₂H₅, 5 H give 5/2 H₂O; the right side holds 4 + 5/2 = 13/2 O, so 13/4 O₂; times 4 this becomes
// 4, 13, 8 and 10. With alcohol the fuel brings one O itself, so ethanol needs (7 - 1)/2 = 3 O₂.
INSTANTIATE_TEST_SUITE_P(
    Book, ChemistryWorking,
    testing::Values(
        WorkedCase{
            "Propane",
            balanceHydrocarbonCombustion,
            {"3", "8"},
            {"C₃H₈ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Carbone" NB ": 3 atomes de C à gauche, donc 3 CO₂ à droite.",
             "Hydrogène" NB ": 8 atomes de H à gauche, donc 8/2 = 4 H₂O à droite.",
             "Oxygène" NB ": à droite 3 × 2 + 4 = 10 atomes de O, donc 10/2 = 5 O₂ à gauche.",
             "C₃H₈ + 5 O₂ → 3 CO₂ + 4 H₂O",
             "Vérification" NB ": à gauche 3 C, 8 H et 10 O" NB "; à droite 3 C, 8 H et 10 O."}},
        // An odd count of H: half a water molecule, a quarter of dioxygen, cleared by 4.
        WorkedCase{
            "OddHydrogenClearedByFour",
            balanceHydrocarbonCombustion,
            {"1", "3"},
            {"CH₃ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Aucun hydrocarbure n’a la formule CH₃\u202F: son nombre y d’atomes d’hydrogène est "
             "impair, alors qu’il est toujours pair. L’équation est équilibrée tout de même, comme "
             "le calcul l’a fait.",
             "Carbone\u202F: 1 atome de C à gauche, donc 1 CO₂ à droite.",
             "Hydrogène\u202F: 3 atomes de H à gauche, donc 3/2 H₂O à droite.",
             "Oxygène\u202F: à droite 1 × 2 + 3/2 = 7/2 atomes de O, donc (7/2)/2 = 7/4 O₂ à "
             "gauche.",
             "Les coefficients doivent être entiers\u202F: on multiplie tout par 4.",
             "4 CH₃ + 7 O₂ → 4 CO₂ + 6 H₂O",
             "Vérification\u202F: à gauche 4 C, 12 H et 14 O\u202F; à droite 4 C, 12 H et 14 O."}},
        WorkedCase{
            "EthaneClearedOfFractions",
            balanceHydrocarbonCombustion,
            {"2", "6"},
            {"C₂H₆ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Carbone" NB ": 2 atomes de C à gauche, donc 2 CO₂ à droite.",
             "Hydrogène" NB ": 6 atomes de H à gauche, donc 6/2 = 3 H₂O à droite.",
             "Oxygène" NB ": à droite 2 × 2 + 3 = 7 atomes de O, donc 7/2 O₂ à gauche.",
             "Les coefficients doivent être entiers" NB ": on multiplie tout par 2.",
             "2 C₂H₆ + 7 O₂ → 4 CO₂ + 6 H₂O",
             "Vérification" NB ": à gauche 4 C, 12 H et 14 O" NB "; à droite 4 C, 12 H et 14 O."}},
        WorkedCase{
            "Methane",
            balanceHydrocarbonCombustion,
            {"1", "4"},
            {"CH₄ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Carbone" NB ": 1 atome de C à gauche, donc 1 CO₂ à droite.",
             "Hydrogène" NB ": 4 atomes de H à gauche, donc 4/2 = 2 H₂O à droite.",
             "Oxygène" NB ": à droite 1 × 2 + 2 = 4 atomes de O, donc 4/2 = 2 O₂ à gauche.",
             "CH₄ + 2 O₂ → CO₂ + 2 H₂O",
             "Vérification" NB ": à gauche 1 C, 4 H et 4 O" NB "; à droite 1 C, 4 H et 4 O."}},
        WorkedCase{
            "Ethanol",
            balanceAlcoholCombustion,
            {"2"},
            {"C₂H₅OH + O₂ → CO₂ + H₂O, à équilibrer.",
             "Carbone\u202F: 2 atomes de C à gauche, donc 2 CO₂ à droite.",
             "Hydrogène\u202F: 5 + 1 = 6 atomes de H à gauche, donc 6/2 = 3 H₂O à droite.",
             "Oxygène\u202F: à droite 2 × 2 + 3 = 7 atomes de O\u202F; l’alcool en apporte "
             "1\u202F: 7 − 1 = 6, donc 6/2 = 3 O₂ à gauche.",
             "C₂H₅OH + 3 O₂ → 2 CO₂ + 3 H₂O",
             "Vérification\u202F: à gauche 2 C, 6 H et 7 O\u202F; à droite 2 C, 6 H et 7 O."}},
        WorkedCase{"CountThatIsNotWhole",
                   balanceHydrocarbonCombustion,
                   {"2,5", "6"},
                   {"Les nombres d’atomes doivent être des nombres entiers" NB
                    ": x = 2,5 ne convient pas, l’équation ne peut pas être équilibrée."}},
        // Formulas no hydrocarbon has are balanced all the same, and said to be none.
        WorkedCase{
            "MoreHydrogenThanBonds",
            balanceHydrocarbonCombustion,
            {"3", "20"},
            {"C₃H₂₀ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Aucun hydrocarbure n’a la formule C₃H₂₀\u202F: y ne peut pas dépasser 2x + 2 = 8, "
             "car chaque atome de carbone forme quatre liaisons. L’équation est équilibrée tout de "
             "même, comme le calcul l’a fait.",
             "Carbone\u202F: 3 atomes de C à gauche, donc 3 CO₂ à droite.",
             "Hydrogène\u202F: 20 atomes de H à gauche, donc 20/2 = 10 H₂O à droite.",
             "Oxygène\u202F: à droite 3 × 2 + 10 = 16 atomes de O, donc 16/2 = 8 O₂ à gauche.",
             "C₃H₂₀ + 8 O₂ → 3 CO₂ + 10 H₂O",
             "Vérification\u202F: à gauche 3 C, 20 H et 16 O\u202F; à droite 3 C, 20 H et 16 O."}},
        WorkedCase{
            "OddHydrogen",
            balanceHydrocarbonCombustion,
            {"2", "5"},
            {"C₂H₅ + O₂ → CO₂ + H₂O, à équilibrer.",
             "Aucun hydrocarbure n’a la formule C₂H₅\u202F: son nombre y d’atomes d’hydrogène est "
             "impair, alors qu’il est toujours pair. L’équation est équilibrée tout de même, comme "
             "le calcul l’a fait.",
             "Carbone\u202F: 2 atomes de C à gauche, donc 2 CO₂ à droite.",
             "Hydrogène\u202F: 5 atomes de H à gauche, donc 5/2 H₂O à droite.",
             "Oxygène\u202F: à droite 2 × 2 + 5/2 = 13/2 atomes de O, donc (13/2)/2 = 13/4 O₂ à "
             "gauche.",
             "Les coefficients doivent être entiers\u202F: on multiplie tout par 4.",
             "4 C₂H₅ + 13 O₂ → 8 CO₂ + 10 H₂O",
             "Vérification\u202F: à gauche 8 C, 20 H et 26 O\u202F; à droite 8 C, 20 H et 26 O."}},
        WorkedCase{"NoHydrogen",
                   balanceHydrocarbonCombustion,
                   {"2", "0"},
                   {"Avec y = 0, il n’y a pas d’hydrogène\u202F: ce qui brûle est le carbone, C + "
                    "O₂ → CO₂."}},
        WorkedCase{"AlcoholWithoutCarbon",
                   balanceAlcoholCombustion,
                   {"0"},
                   {"Avec n = 0, la formule CₙH₂ₙ₊₁OH devient H₂O\u202F: c’est de l’eau, qui ne "
                    "brûle pas."}},
        WorkedCase{
            "SymbolWithATrailingBlank",
            lookUpElement,
            {"Fe "},
            {"Aucun élément n’a pour symbole ou pour nom «\u202FFe \u202F»\u202F: un blanc précède "
             "ou suit ce qui a été tapé, et la recherche ne lit symboles et noms que sans blanc."}},
        WorkedCase{"NoCarbon",
                   balanceHydrocarbonCombustion,
                   {"0", "2"},
                   {"Avec x = 0, il n’y a pas de carbone\u202F: ce qui brûle est l’hydrogène, 2 H₂ "
                    "+ O₂ → 2 H₂O."}},
        WorkedCase{"LetterForHydrogen",
                   balanceHydrocarbonCombustion,
                   {"3", "y"},
                   {"Un nombre était attendu pour le nombre y d’atomes d’hydrogène (question "
                    "2)\u202F: «\u202Fy\u202F» n’en est pas un pour la calculatrice, car une "
                    "lettre a été tapée à la place d’un nombre."}},
        WorkedCase{"Sodium",
                   lookUpElement,
                   {"Na"},
                   {"Sodium (symbole Na)", "Numéro atomique" NB ": Z = 11",
                    "Masse molaire" NB ": M = 22,9886 g/mol",
                    "Période" NB ": 3 (la ligne du tableau périodique)",
                    "Groupe" NB ": 1 (la colonne du tableau périodique)"}},
        WorkedCase{"IronByName",
                   lookUpElement,
                   {"Fer"},
                   {"Fer (symbole Fe)", "Numéro atomique" NB ": Z = 26",
                    "Masse molaire" NB ": M = 55,847 g/mol",
                    "Période" NB ": 4 (la ligne du tableau périodique)",
                    "Groupe" NB ": 8 (la colonne du tableau périodique)"}},
        WorkedCase{"Lanthanide",
                   lookUpElement,
                   {"Ce"},
                   {"Cerium (symbole Ce)", "Numéro atomique" NB ": Z = 58",
                    "Masse molaire" NB ": M = 140,12 g/mol",
                    "Période" NB ": 6 (la ligne du tableau périodique)",
                    "Famille des lanthanides, placée à part, hors des 18 colonnes"}},
        WorkedCase{"NotFound",
                   lookUpElement,
                   {"na"},
                   {"Aucun élément n’a pour symbole ou pour nom «" NB "na" NB "»" NB
                    ": symboles et noms commencent par une majuscule et s’écrivent sans accent."}}),
    [](const auto& info) { return std::string{info.param.name}; });

// Period and group of a few elements across the table, from Z alone.
TEST(ElementCardTest, PlacesEachElementInItsPeriodAndGroup) {
    struct Place {
        const char* symbol;
        const char* period;
        const char* group;
    };
    // The elements sit where the table jumps. He is second in its period yet in group 18, and B
    // follows group 2 in group 13. K opens period 4 right after Ar closes period 3. Hf comes back
    // to group 4 after the lanthanides, which have no column.
    for (const Place& place : {Place{"H", "1", "1"}, Place{"He", "1", "18"}, Place{"B", "2", "13"},
                               Place{"Ar", "3", "18"}, Place{"K", "4", "1"}, Place{"Zn", "4", "12"},
                               Place{"Xe", "5", "18"}, Place{"Ba", "6", "2"}, Place{"Hf", "6", "4"},
                               Place{"Rn", "6", "18"}, Place{"Ra", "7", "2"}}) {
        const auto lines = workingFor(lookUpElement, {place.symbol});
        ASSERT_EQ(lines.size(), 5U) << place.symbol;
        EXPECT_EQ(lines[3], "Période" NB ": " + std::string{place.period} +
                                " (la ligne du tableau périodique)")
            << place.symbol;
        EXPECT_EQ(lines[4], "Groupe" NB ": " + std::string{place.group} +
                                " (la colonne du tableau périodique)")
            << place.symbol;
    }
}

TEST(ElementCardTest, MassFollowsTheUsersSeparator) {
    // The same element as the Sodium case, which expects 22,9886; only the format differs, so the
    // point must come from it.
    const auto lines = workingFor(lookUpElement, {"Na"}, ENGLISH_FORMAT);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[2], "Masse molaire" NB ": M = 22.9886 g/mol");
}

// ---- Every balanced equation has the same atoms on both sides.

using AtomCounts = std::map<std::string, long long>;

// "₁₂" → 12; the subscript digits are U+2080 to U+2089, three bytes each.
long long subscriptNumber(std::string_view& text) {
    // Reads the digits at the front of the text and removes them, so the caller goes on with what
    // follows. For "₁₂O" the number goes 0, 1, 12 and "O" is left.
    long long number = 0;
    bool any = false;
    // The first two bytes are shared with other subscripts, such as the plus sign, whose last byte
    // is 8A. Testing the third byte for 80 to 89 keeps those out. The bytes are compared as
    // unsigned because plain char may be signed, and 0x80 would then be negative.
    while (text.size() >= 3 && text.substr(0, 2) == "\xE2\x82" &&
           static_cast<unsigned char>(text[2]) >= 0x80 &&
           static_cast<unsigned char>(text[2]) <= 0x89) {
        number = number * 10 + (static_cast<unsigned char>(text[2]) - 0x80);
        text.remove_prefix(3);
        any = true;
    }
    // A symbol with no subscript stands for one atom, as C does in CO₂. The flag tells this apart
    // from a written zero.
    return any ? number : 1;
}

// The text without its narrow no-break spaces, which group digits by three.
std::string ungrouped(std::string_view text) {
    std::string plain{text};
    // The space takes three bytes in UTF-8, hence the size taken from the literal; erasing one
    // byte would leave broken text.
    for (std::size_t at = plain.find(NB); at != std::string::npos; at = plain.find(NB))
        plain.erase(at, std::string_view{NB}.size());
    return plain;
}

// "2 C₂H₆", "1 093 O₂" into its atoms times the coefficient.
void addTerm(std::string_view term, AtomCounts& counts) {
    long long coefficient = 1;
    // The ordinary space separates coefficient and formula, while digits are grouped by the narrow
    // one, so the first ordinary space is the right place to cut. No space means a coefficient of
    // 1.
    if (const std::size_t space = term.find(' '); space != std::string_view::npos) {
        // stoll stops at the first character that is not part of the number, so a grouped 1 093
        // would be read as 1 without ungrouped.
        coefficient = std::stoll(ungrouped(term.substr(0, space)));
        term.remove_prefix(space + 1);
    }
    while (!term.empty()) {
        std::string element{term.substr(0, 1)};
        term.remove_prefix(1);
        // A lower-case letter belongs to the symbol before it; counted alone it would become an
        // element of its own.
        if (!term.empty() && term[0] >= 'a' && term[0] <= 'z') {
            element += term[0];
            term.remove_prefix(1);
        }
        // Added and not assigned, because a symbol may come twice: in 3 C₂H₅OH the H counts 3 × 5,
        // then 3 × 1, 18 in all. subscriptNumber also moves the term past the digits, so the next
        // turn starts at a symbol.
        counts[element] += coefficient * subscriptNumber(term);
    }
}

AtomCounts sideCounts(std::string_view side) {
    AtomCounts counts;
    for (std::size_t plus = side.find(" + ");; plus = side.find(" + ")) {
        // The term is added before the test for the end, so the last one, which has no plus after
        // it, is counted too: substr with npos takes all that is left. The 3 below is the length
        // of " + ".
        addTerm(side.substr(0, plus), counts);
        if (plus == std::string_view::npos) break;
        side.remove_prefix(plus + 3);
    }
    return counts;
}

// The balanced equation: the last line with an arrow.
std::string balancedEquation(const std::vector<std::string>& lines) {
    // Searched from the end because the first line also has an arrow, in the equation still to be
    // balanced. The closing check has none, so it is passed over. With no arrow at all, the empty
    // text makes expectBalanced stop at its first assertion.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->find("→") != std::string::npos) return *line;
    return {};
}

// The fuel is given as the atoms of one molecule, before any coefficient. A failed ASSERT leaves
// this function only; the calling loop goes on with its next formula.
void expectBalanced(const std::vector<std::string>& lines, const AtomCounts& fuel) {
    const std::string equation = balancedEquation(lines);
    const std::size_t arrow = equation.find(" → ");
    ASSERT_NE(arrow, std::string::npos) << equation;
    // A fraction left in the equation must stop here, since stoll would read 7/2 as 7 and the
    // counts would mean nothing.
    ASSERT_EQ(equation.find('/'), std::string::npos) << equation;
    const AtomCounts left = sideCounts(std::string_view{equation}.substr(0, arrow));
    // The arrow takes three bytes in UTF-8, five with the space on each side.
    const AtomCounts right = sideCounts(std::string_view{equation}.substr(arrow + 5));
    // Comparing the maps compares the elements too, so one that is present on a single side fails
    // even if the other counts agree.
    EXPECT_EQ(left, right) << equation;
    // The check that closes the working counts these atoms on each side.
    const auto count = [&](const char* element) {
        // Looked up with find because left is const and operator[] would need to insert; an
        // element that is absent counts as 0.
        const auto found = left.find(element);
        return std::to_string(found == left.end() ? 0 : found->second);
    };
    const std::string atoms = count("C") + " C, " + count("H") + " H et " + count("O") + " O";
    // ungrouped removes the narrow spaces before the punctuation as well as those inside numbers,
    // so the expected text has none before its colon and semicolon.
    EXPECT_EQ(ungrouped(lines.back()),
              "Vérification: à gauche " + atoms + "; à droite " + atoms + ".");
    // The fuel is the one asked for, once its coefficient is taken away.
    AtomCounts first;
    // The fuel is the first term of the equation, so everything up to the first plus is read.
    addTerm(std::string_view{equation}.substr(0, equation.find(" + ")), first);
    const std::string firstTerm = equation.substr(0, equation.find(" + "));
    // The coefficient that cleared the fractions, 1 when none is written. In the cases worked by
    // hand it is 1, 2 or 4.
    const long long times = firstTerm.find(' ') == std::string::npos
                                ? 1
                                : std::stoll(firstTerm.substr(0, firstTerm.find(' ')));
    // Equal sides alone would not show that the right molecule was balanced. For x = 1 and y = 3
    // the equation starts with 4 CH₃: 4 C = 1 × 4 and 12 H = 3 × 4. A fuel element missing from
    // the term is read as 0 and fails.
    for (const auto& [element, count] : fuel) EXPECT_EQ(first[element], count * times) << equation;
}

TEST(CombustionWorkingTest, EveryBalancedEquationHasTheSameAtomsOnBothSides) {
    // The fixed seed repeats the same formulas at each run with a given standard library, so a
    // failure can be found again.
    std::mt19937 random{20261214};
    // Starts at 1 because zero carbon or hydrogen gives an explanation in place of a balanced
    // equation. The upper end gives numbers long enough to be grouped by three, which the parser
    // has to undo.
    std::uniform_int_distribution<long long> count{1, 999999};
    for (int round = 0; round < 200; ++round) {
        // x and y are drawn independently, so many formulas are ones no hydrocarbon has; these are
        // balanced all the same, with one more line of text before the steps.
        const long long x = count(random);
        const long long y = count(random);
        expectBalanced(
            workingFor(balanceHydrocarbonCombustion, {std::to_string(x), std::to_string(y)}),
            {{"C", x}, {"H", y}});
        const long long n = count(random);
        // An alcohol CₙH₂ₙ₊₁OH has 2n + 1 H on the carbons and one in OH, so 2n + 2 in all, and a
        // single O. For n = 2 this is 2 C, 6 H and 1 O.
        expectBalanced(workingFor(balanceAlcoholCombustion, {std::to_string(n)}),
                       {{"C", n}, {"H", 2 * n + 2}, {"O", 1}});
    }
}

}  // namespace
}  // namespace kalimbra

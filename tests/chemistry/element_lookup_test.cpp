// The periodic-table lookup as dialogue transcripts, over every key and the keys it must refuse.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "chemistry/element_lookup.h"
#include "scripted/scripted_dialogs.h"
#include "support/transcript.h"

namespace kalimbra {
namespace {

// These texts are matched exactly, misspellings included; they are the wording users see, so
// correcting one here alone would break the comparison.
constexpr const char* INTRODUCTION =
    "Cette operateur vous permetra de connaitre le nom ou le symbole d'un corps e la table "
    "periodique des element chimiques. Vous devez Saisir la premiere lettre du nom ou du symbole "
    "en majuscule !";
constexpr const char* QUESTION = "Quelle le symbole ou le nom du corps chimique ?, Symbole";
constexpr const char* NOT_FOUND =
    "Le symbole ou le nom que vous avez donne est incorrect. Verrifiez que vous avez respecte les "
    "majuscules et qu'il n'y a pas d'accent ou que vous n'avez pas saisie de chiffre.";

// Every run: the introduction, the one question untitled, then exactly one reply.
Transcript dialogue(const std::string& answer, const std::string& reply) {
    // The answer is recorded exactly as typed, blanks and case included, and a refused key still
    // gets one reply, so this one shape serves both found and refused keys.
    return {DialogLine::tell(INTRODUCTION), DialogLine::ask(QUESTION, "KALIMBRA PLUS", answer),
            DialogLine::tell(reply)};
}

Transcript lookUp(const std::vector<std::string>& answers) {
    return transcriptOf(lookUpElement, answers, FRENCH_FORMAT);
}

// The reply rule as users read it in the printed table, letter by letter.
const std::map<MassSeparator, std::string> SEPARATOR_AS_PRINTED{
    {MassSeparator::SpaceCommaSpace, " , "},
    {MassSeparator::SpaceComma, " ,"},
    {MassSeparator::CommaSpace, ", "},
    {MassSeparator::TwoSpacesComma, "  ,"},
};
// Keys whose whole reply stands apart from the rule.
const std::map<std::string, std::string> REPLIES_OF_THEIR_OWN{
    {"H", "Hydrogene, masse atomique est 1,00797 , Numeroro atomique 1"},
    {"Hydrogene", "H, masse atomique est 1,00797"},
    {"Sb", "Antimoine, masse atomique 121,75 , 51"},
    {"Or", "Au, masse atomique 196,967,"},
    {"Plomb", "Pb masse atomique 207,19"},
};

// Owns its strings because the rows are put together at run time; the hand-written rows further
// down can point at literals instead.
struct KeyCase {
    std::string testName;
    std::string key;
    std::string reply;
};
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.testName;
}

// A key listed with its own reply drops the text built by the rule altogether. For "Sb" the rule
// would say "Numeroro atomique 51", but the listed reply ends in a bare "51".
std::string expectedReply(const std::string& key, std::string ruleReply) {
    const auto own = REPLIES_OF_THEIR_OWN.find(key);
    return own == REPLIES_OF_THEIR_OWN.end() ? std::move(ruleReply) : own->second;
}

// Gives two cases per row of the table, the symbol first and then the name. Since the expectations
// are built from the table itself, a wrong mass in a row goes unnoticed here; the written-out
// replies are what catch it.
std::vector<KeyCase> everyKey() {
    std::vector<KeyCase> cases;
    for (const Element& element : PeriodicTable) {
        const std::string symbol{element.symbol};
        const std::string name{element.name};
        const std::string mass{element.mass};
        // The trailing space belongs to the reply for a symbol: "K" ends with one, while the reply
        // for "Potassium" stops after the mass.
        const std::string ending = element.ending == ReplyEnding::TrailingSpace ? " " : "";
        // A symbol is answered with name, mass, separator and number: "Na" gives "Sodium, masse
        // atomique 22,9886" + " , " + "Numeroro atomique 11". The separator comes from the map
        // above and not from the table's own text function, so a slip in that function cannot
        // hide. at() throws for a separator without an entry, so a new form needs one.
        cases.push_back({"Symbol_" + symbol, symbol,
                         expectedReply(symbol, name + ", masse atomique " + mass +
                                                   SEPARATOR_AS_PRINTED.at(element.separator) +
                                                   "Numeroro atomique " +
                                                   std::to_string(element.atomicNumber) + ending)});
        // A name is answered with the symbol and mass alone, so neither the separator nor the
        // ending of the row plays a part.
        cases.push_back(
            {"Name_" + name, name, expectedReply(name, symbol + ", masse atomique " + mass)});
    }
    return cases;
}

class EveryKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EveryKey, GetsTheReplyOfItsRow) {
    EXPECT_EQ(lookUp({GetParam().key}), dialogue(GetParam().key, GetParam().reply));
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within the suite; keys made of plain letters behind their prefix meet both demands.
INSTANTIATE_TEST_SUITE_P(PeriodicTable, EveryKey, testing::ValuesIn(everyKey()),
                         [](const auto& info) { return info.param.testName; });

struct ReplyCase {
    const char* name;
    const char* typed;
    const char* reply;
};
void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class HandWrittenReply : public testing::TestWithParam<ReplyCase> {};

// The expected replies are literals, built neither from the table nor from the rule, so a mistake
// shared by the table and the rule above still shows here.
TEST_P(HandWrittenReply, IsToldLetterForLetter) {
    EXPECT_EQ(lookUp({GetParam().typed}), dialogue(GetParam().typed, GetParam().reply));
}

// wording kept as users know it: "Numeroro", "est", the stray commas and spaces.
INSTANTIATE_TEST_SUITE_P(
    Lookup, HandWrittenReply,
    testing::Values(
        ReplyCase{"SodiumBySymbol", "Na", "Sodium, masse atomique 22,9886 , Numeroro atomique 11"},
        ReplyCase{"SodiumByName", "Sodium", "Na, masse atomique 22,9886"},
        ReplyCase{"MagnesiumHasNoSpaceAfterComma", "Mg",
                  "Magnesium, masse atomique 24,312 ,Numeroro atomique 12"},
        ReplyCase{"PotassiumEndsWithASpace", "K",
                  "Potassium, masse atomique 39,102 ,Numeroro atomique 19 "},
        ReplyCase{"EtainEndsWithASpace", "Sn",
                  "Etain, masse atomique 118,69 ,Numeroro atomique 50 "},
        ReplyCase{"ArgonHasNoSpaceBeforeComma", "Ar",
                  "Argon, masse atomique 39,948, Numeroro atomique 18"},
        ReplyCase{"TantaleHasTwoSpacesBeforeComma", "Ta",
                  "Tantale, masse atomique 180,948  ,Numeroro atomique 73"},
        ReplyCase{"AntimoineHasNoWordsBeforeItsNumber", "Sb",
                  "Antimoine, masse atomique 121,75 , 51"},
        ReplyCase{"AntimoineByName", "Antimoine", "Sb, masse atomique 121,75"},
        ReplyCase{"GoldBySymbol", "Au", "Or, masse atomique 196,967 ,Numeroro atomique 79"},
        ReplyCase{"GoldByNameEndsWithAComma", "Or", "Au, masse atomique 196,967,"},
        ReplyCase{"LeadByNameHasNoCommaAfterSymbol", "Plomb", "Pb masse atomique 207,19"},
        ReplyCase{"LeadBySymbol", "Pb", "Plomb, masse atomique 207,19 , Numeroro atomique 82"},
        ReplyCase{"HydrogenBySymbolSaysEst", "H",
                  "Hydrogene, masse atomique est 1,00797 , Numeroro atomique 1"},
        ReplyCase{"HydrogenByNameSaysEst", "Hydrogene", "H, masse atomique est 1,00797"},
        ReplyCase{"LaurenciumIsLw", "Lw", "Laurencium, masse atomique 257 ,Numeroro atomique 103"},
        ReplyCase{"OxigeneWithAnI", "Oxigene", "O, masse atomique 15,9994"},
        ReplyCase{"TellureMass", "Te", "Tellure, masse atomique 127,60 , Numeroro atomique 52"},
        ReplyCase{"IodeMass", "Iode", "I, masse atomique 126,984"},
        ReplyCase{"TitaneKeepsTrailingZero", "Titane", "Ti, masse atomique 47,90"},
        ReplyCase{"CalciumWholeMass", "Ca", "Calcium, masse atomique 40 ,Numeroro atomique 20"},
        ReplyCase{"RheniuniumSpelling", "Rheniunium", "Re, masse atomique 186,2"},
        ReplyCase{"CufiumSpelling", "Cufium", "Cm, masse atomique 247"},
        ReplyCase{"LanthanideAfterTheLaterRows", "Lu",
                  "Lutetium, masse atomique 174,97 , Numeroro atomique 71"}),
    [](const auto& info) { return info.param.name; });

struct RefusedCase {
    const char* name;
    // An empty list means that the script has no answer to give, whereas {""} is an empty text
    // that was typed.
    std::vector<std::string> answers;  // none: Cancel
};
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedKey : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedKey, GetsTheNotFoundMessage) {
    // A cancelled question is recorded with an empty answer, so Cancel and an empty text expect
    // the same transcript; front() may be called only when the list has an element.
    const std::string typed = GetParam().answers.empty() ? "" : GetParam().answers.front();
    EXPECT_EQ(lookUp(GetParam().answers), dialogue(typed, NOT_FOUND));
}

// The key must match a whole entry exactly: case, surrounding blanks, accents and length all
// count, and nothing is trimmed or corrected. "Sod" shows that the start of a name is not enough.
// In the accented name the escape \xA9 ends before the "l", which is no hexadecimal digit, so the
// two bytes form one UTF-8 letter.
INSTANTIATE_TEST_SUITE_P(
    Lookup, RefusedKey,
    testing::Values(
        RefusedCase{"SymbolInLowerCase", {"na"}}, RefusedCase{"SymbolInCapitals", {"NA"}},
        RefusedCase{"NameInLowerCase", {"sodium"}}, RefusedCase{"NameInCapitals", {"SODIUM"}},
        RefusedCase{"BlankBefore", {" Na"}}, RefusedCase{"BlankAfter", {"Na "}},
        RefusedCase{"BlankAfterName", {"Sodium "}}, RefusedCase{"AccentedName", {"H\xC3\xA9lium"}},
        RefusedCase{"ModernSpellingOfOxygen", {"Oxygene"}},
        RefusedCase{"ModernSymbolOfLawrencium", {"Lr"}}, RefusedCase{"AtomicNumber", {"11"}},
        RefusedCase{"DigitInSymbol", {"Na1"}}, RefusedCase{"PartOfAName", {"Sod"}},
        RefusedCase{"Empty", {""}}, RefusedCase{"Cancel", {}}),
    [](const auto& info) { return info.param.name; });

struct OutcomeCase {
    const char* name;
    std::vector<std::string> answers;  // none: Cancel
    Outcome expected;
};
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

// The mass is the table's text and not a number, so "55,847" keeps its comma and a mass like
// "47,90" would keep its final zero.
Outcome found(const char* typed, ElementLookupOutcome::Match match, int atomicNumber,
              const char* symbol, const char* name, const char* mass) {
    return {Ending::Answered, 0,
            ElementLookupOutcome{typed, match, atomicNumber, symbol, name, mass}};
}
// A refused key is stated as NoSolution, not as a bad number, and blames no question. What was
// typed is kept, while the element's fields stay at zero or empty.
Outcome notFound(const char* typed) {
    return {Ending::NoSolution, 0, ElementLookupOutcome{typed, {}, 0, "", "", ""}};
}

class LookupOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(LookupOutcome, StatesTheElementFound) {
    EXPECT_EQ(outcomeOf(lookUpElement, GetParam().answers, FRENCH_FORMAT), GetParam().expected);
}

constexpr auto BY_SYMBOL = ElementLookupOutcome::Match::Symbol;
constexpr auto BY_NAME = ElementLookupOutcome::Match::Name;

// The symbol and the name of one element lead to the same fields and differ in `typed` and in the
// match. "Or" has the length of a symbol but must be found as a name, giving number 79 and symbol
// "Au".
INSTANTIATE_TEST_SUITE_P(
    Lookup, LookupOutcome,
    testing::Values(
        OutcomeCase{"IronBySymbol", {"Fe"}, found("Fe", BY_SYMBOL, 26, "Fe", "Fer", "55,847")},
        OutcomeCase{"IronByName", {"Fer"}, found("Fer", BY_NAME, 26, "Fe", "Fer", "55,847")},
        OutcomeCase{
            "GoldByATwoLetterName", {"Or"}, found("Or", BY_NAME, 79, "Au", "Or", "196,967")},
        OutcomeCase{"LanthanideStoredLater",
                    {"Lu"},
                    found("Lu", BY_SYMBOL, 71, "Lu", "Lutetium", "174,97")},
        OutcomeCase{"SymbolInLowerCase", {"fe"}, notFound("fe")},
        OutcomeCase{"Cancel", {}, notFound("")}),
    [](const auto& info) { return info.param.name; });

// The 206 replies written out independently of the table, one "key<TAB>reply" line each, in
// the order the table stores its rows: a slip in any field of any row shows here.
TEST(WrittenOutReplies, MatchEveryKeyInStoredOrder) {
    std::ifstream replies{ELEMENT_REPLIES_FILE};
    // Stops at once with the path in the message; otherwise a file that cannot be opened would
    // show up as a mere row count of 0.
    ASSERT_TRUE(replies) << ELEMENT_REPLIES_FILE;
    std::size_t row = 0;
    for (std::string line; std::getline(replies, line); ++row) {
        // Splits at the first tab. The rest of the line is the reply with its trailing space, if
        // it has one, so an editor that trims line ends would break lines such as the one for "K".
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string key = line.substr(0, tab);
        EXPECT_EQ(lookUp({key}), dialogue(key, line.substr(tab + 1)));
        // Two lines belong to each element: rows 0 and 1 to the first, rows 2 and 3 to the second.
        // An even row holds the symbol and an odd row the name.
        const Element& element = PeriodicTable[row / 2];
        EXPECT_EQ(key, row % 2 == 0 ? element.symbol : element.name);
    }
    // Catches a file that ends early, whose lines could all match: 103 elements need 206 lines.
    EXPECT_EQ(row, 2 * PeriodicTable.size());
}

}  // namespace
}  // namespace kalimbra

// The words of a graph for those who cannot see it, for real calculations as the journal keeps
// them: the equation it is of, and what a sighted student reads on it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "graph/graph_description.h"
#include "graph/graph_model.h"
#include "scripted/recorded_calculation.h"

namespace kalimbra {
namespace {

// One calculation to replay and the exact name and description its graph must get. No field has a
// default, so each row sets them all.
struct WordsCase {
    const char* name;
    const char* action;
    std::vector<std::string> answers;
    // The test dereferences this pointer without checking it, so a row must always name a format.
    const NumberFormat* format;
    std::string expectedName;
    std::string expectedDescription;
};

// GoogleTest finds this overload through the namespace of WordsCase, so it has to stay beside the
// type. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.name;
}

class GraphWordsOfRecord : public testing::TestWithParam<WordsCase> {};

TEST_P(GraphWordsOfRecord, NameAndDescription) {
    const WordsCase& c = GetParam();
    // The same format reads the answers here and writes the numbers in the two steps below, so a
    // row exercises one format from end to end.
    const CalculationRecord record = recordedCalculation(c.action, c.answers, *c.format);
    const std::optional<Graph> graph = graphOf(record, *c.format);
    // Both optionals are dereferenced below; the fatal assertion ends the test first when either
    // is empty.
    ASSERT_TRUE(graph && record.outcome);
    const GraphWords words = graphWords(*record.outcome, *graph, *c.format);
    EXPECT_EQ(words.name, c.expectedName);
    EXPECT_EQ(words.description, c.expectedDescription);
}

// U+2212 and U+202F, as a screen reader is given them.
#define M "\u2212"
// Both have to stay macros: the compiler joins only string literals that stand side by side, and a
// named constant between two of them would not compile.
#define S "\u202F"

// The numbers can be worked by hand. For 2x² - 3x - 2 the vertex is at 3 / (2 · 2) = 0.75, where y
// = 1.125 - 2.25 - 2 = -3.125. With a = -1, x₁ is the greater root: (0 - 4) / -2 = 2. The English
// format changes the decimal separator alone; the words stay French. Spaces count too: an
// intersection has plain spaces around its semicolon, a vertex a narrow one before it. For a note
// alone the name is kept, and the note takes the place of curve, marks and ranges.
INSTANTIATE_TEST_SUITE_P(
    Calculations, GraphWordsOfRecord,
    testing::Values(
        WordsCase{"TwoRoots",
                  "solveSecondDegree",
                  {"2", "-3", "-2"},
                  &FRENCH_FORMAT,
                  "Graphique de 2x² " M " 3x " M " 2 = 0",
                  "parabole tournée vers le haut" S "; racines x₁ = " M "0,5 et x₂ = 2" S
                  "; sommet (0,75" S "; " M "3,125)" S "; x de " M "2 à 4, y de " M "6 à 6"},
        WordsCase{"FullStop",
                  "solveSecondDegree",
                  {"2", "-3", "-2"},
                  &ENGLISH_FORMAT,
                  "Graphique de 2x² " M " 3x " M " 2 = 0",
                  "parabole tournée vers le haut" S "; racines x₁ = " M "0.5 et x₂ = 2" S
                  "; sommet (0.75" S "; " M "3.125)" S "; x de " M "2 à 4, y de " M "6 à 6"},
        WordsCase{"Downwards",
                  "solveSecondDegree",
                  {"-1", "0", "4"},
                  &FRENCH_FORMAT,
                  "Graphique de " M "x² + 4 = 0",
                  "parabole tournée vers le bas" S "; racines x₁ = 2 et x₂ = " M "2" S
                  "; sommet (0" S "; 4)" S "; x de " M "4 à 4, y de " M "8 à 6"},
        WordsCase{"NoRealRoot",
                  "solveSecondDegree",
                  {"1", "-2", "5"},
                  &FRENCH_FORMAT,
                  "Graphique de x² " M " 2x + 5 = 0",
                  "parabole tournée vers le haut" S "; pas de racine réelle" S "; sommet (1" S
                  "; 4)" S "; x de " M "3 à 5, y de " M "2 à 16"},
        WordsCase{"SumProduct",
                  "solveSumProduct",
                  {"5", "6"},
                  &FRENCH_FORMAT,
                  "Graphique de t² " M " 5t + 6 = 0",
                  "parabole tournée vers le haut" S "; solutions x = 2 et y = 3" S "; sommet (2,5" S
                  "; " M "0,25)" S "; x de 1,5 à 3,5, y de " M "0,4 à 0,4"},
        WordsCase{"FirstDegree",
                  "solveFirstDegree",
                  {"2", "-6"},
                  &FRENCH_FORMAT,
                  "Graphique de 2x " M " 6 = 0",
                  "droite" S "; solution x = 3" S "; x de " M "0,5 à 3,5, y de " M "7 à 1"},
        WordsCase{"System",
                  "solveSystem2",
                  {"1;1;5", "1;-1;1"},
                  &FRENCH_FORMAT,
                  "Graphique du système x + y = 5 et x " M " y = 1",
                  "droites x + y = 5 et x " M " y = 1" S "; intersection (3 ; 2)" S "; x de " M
                  "4 à 10, y de " M "6 à 10"},
        WordsCase{"NoSolution",
                  "solveSystem2",
                  {"1;1;1", "2;2;5"},
                  &FRENCH_FORMAT,
                  "Graphique du système x + y = 1 et 2x + 2y = 5",
                  "droites x + y = 1 et 2x + 2y = 5" S "; aucune solution" S "; x de " M
                  "3 à 4, y de " M "3 à 4"},
        WordsCase{"NoteAlone",
                  "solveSecondDegree",
                  {"1", "0", "-1E300"},
                  &FRENCH_FORMAT,
                  "Graphique de x² " M " 10³⁰⁰ = 0",
                  "Le graphique ne peut pas être tracé utilement : les nombres sont trop grands "
                  "ou trop petits."}),
    [](const testing::TestParamInfo<WordsCase>& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace kalimbra

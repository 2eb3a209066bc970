// The periodic table of an element lookup: the element found highlighted in its place, its card,
// the families shaded as the legend names them, and the table alone when nothing was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/number_format.h"
#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "support/figure_checks.h"

namespace kalimbra {
namespace {

using figure_checks::expectSoundFigure;
using figure_checks::labelHolding;
using figure_checks::landmarkNamed;

// Figures are built from lookup outcomes and then inspected as lists of shapes in painting order.
// lookedUp replays a recorded lookup, figureOfLookup draws its outcome, and the tests find what
// they need by landmark name, by label text or by the fill at a point. A later shape covers an
// earlier one, so the helpers that read colours take the last filled rectangle and can stop at a
// given position in the list. WHITE stands for the bare page, which is what a point under no
// filled rectangle shows. Outcomes that a lookup would not give are built by hand with notFound
// and found.
constexpr Colour WHITE{255, 255, 255};

// The recording must have ended with an outcome, because it is dereferenced without a test.
Outcome lookedUp(const std::string& typed) {
    return *recordedCalculation("lookUpElement", {typed}, FRENCH_FORMAT).outcome;
}

// A missing figure marks the test as failed but an empty Figure is still returned, so the caller
// runs on and its own checks must cope with a figure without shapes.
Figure figureOfLookup(const std::string& typed) {
    const std::optional<Figure> figure = figureOf(lookedUp(typed), FRENCH_FORMAT);
    if (!figure) ADD_FAILURE() << "no figure for " << typed;
    return figure.value_or(Figure{});
}

// The filled rectangle painted last over `point` among the first `count` shapes, if any.
const Rectangle* filledUnder(const Figure& figure, PagePoint point, std::size_t count) {
    // The pointer leads into the figure's own shapes, so the figure must outlive it.
    const Rectangle* under = nullptr;
    // Passing the index of a shape as the count leaves out that shape and all painted after it;
    // passing the number of shapes gives what the finished page shows.
    for (std::size_t i = 0; i < count && i < figure.shapes.size(); ++i)
        if (const auto* rectangle = std::get_if<Rectangle>(&figure.shapes[i]))
            if (rectangle->fill && rectangle->box.contains(point)) under = rectangle;
    return under;
}

// Only filled rectangles count here: circles, segments and bare outlines leave the colour as it
// was.
Colour colourUnder(const Figure& figure, PagePoint point, std::size_t count) {
    const Rectangle* under = filledUnder(figure, point, count);
    return under ? *under->fill : WHITE;
}

// A cell's label of `symbol`: the smallest label with that text (the card writes it larger).
const Label* cellLabel(const Figure& figure, const std::string& symbol) {
    // With equal sizes the first label painted is kept, as the comparison is strict.
    const Label* smallest = nullptr;
    for (const Label* label : labelsOf(figure))
        if (label->text() == symbol && (!smallest || label->size < smallest->size))
            smallest = label;
    return smallest;
}

// Both the top left and the bottom right corner must be in the box, so a text that sticks out on
// one side is not found. The first match is returned, null if there is none.
const Label* labelInside(const Figure& figure, const PageBox& box, const std::string& text) {
    for (const Label* label : labelsOf(figure))
        if (label->text() == text && box.contains({label->box.left, label->box.top}) &&
            box.contains({label->box.right(), label->box.bottom()}))
            return label;
    return nullptr;
}

// A landmark shows the colour it names: that fill lies under it and no text is written over it.
void expectLandmarkOnItsFill(const Figure& figure, const Landmark& landmark) {
    // The whole figure is counted, so a shape painted later over the landmark makes this fail.
    EXPECT_EQ(colourUnder(figure, landmark.at, figure.shapes.size()), landmark.colour)
        << landmark.name;
    for (const Label* label : labelsOf(figure))
        EXPECT_FALSE(label->box.contains(landmark.at))
            << landmark.name << " under " << label->text();
    // Outlines are checked as well, since colourUnder does not see strokes.
    for (const Shape& shape : figure.shapes)
        if (const auto* rectangle = std::get_if<Rectangle>(&shape);
            rectangle && rectangle->stroke) {
            const PageBox& box = rectangle->box;
            // The distance to the nearest of the four sides. It means something only for a point
            // within the box, which is tested next.
            const double fromEdge = std::min(
                {std::abs(landmark.at.x - box.left), std::abs(landmark.at.x - box.right()),
                 std::abs(landmark.at.y - box.top), std::abs(landmark.at.y - box.bottom())});
            if (box.contains(landmark.at)) {
                // Half of a stroke's width lies inside the box, and 3 more units are kept free: a
                // stroke 2 wide needs the landmark at least 4 from the nearest side.
                EXPECT_GE(fromEdge, rectangle->width / 2 + 3) << landmark.name << " on a stroke";
            }
        }
}

// The colour is read from a lookup that succeeds, so the tests need not repeat its value. It is
// white when the figure has no such landmark.
Colour highlightColour() {
    const Figure sodium = figureOfLookup("Na");
    const Landmark* element = landmarkNamed(sodium, "element");
    return element ? element->colour : WHITE;
}

// What is typed may be a symbol or a name; the symbol is the one written in the cell that must
// light up.
struct FoundCase {
    std::string typed;
    std::string symbol;
};

TEST(ElementLookupFigure, HighlightsTheCellOfTheElementFound) {
    const FoundCase cases[] = {{"Na", "Na"}, {"Hydrogene", "H"}, {"He", "He"},
                               {"Zn", "Zn"}, {"Hf", "Hf"},       {"La", "La"},
                               {"Lu", "Lu"}, {"Lw", "Lw"},       {"Laurencium", "Lw"},
                               {"U", "U"},   {"Brome", "Br"},    {"Fr", "Fr"}};
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const Figure figure = figureOfLookup(c.typed);
        expectSoundFigure(figure);
        const Landmark* element = landmarkNamed(figure, "element");
        // The symbol is also written in the card, so the smaller copy is taken to reach the cell.
        const Label* symbol = cellLabel(figure, c.symbol);
        // A failed assertion leaves the whole test, so the cases after it are not run; without it
        // the null pointers below would be dereferenced.
        ASSERT_TRUE(element && symbol);
        expectLandmarkOnItsFill(figure, *element);
        EXPECT_NE(element->colour, WHITE);
        // The highlighted cell is the one that holds the symbol, and it alone.
        const Rectangle* cell = filledUnder(figure, element->at, figure.shapes.size());
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->box.contains(symbol->box.centre()));
        // These conditions pick out the symbols of the other cells: one or two bytes, starting
        // with a letter and no larger than the one sought. Numbers drop out by their first
        // character and the card's symbol by its size. The cast matters because isalpha is
        // undefined for a negative char.
        for (const Label* label : labelsOf(figure))
            if (label != symbol && label->size <= symbol->size && label->text().size() <= 2 &&
                std::isalpha(static_cast<unsigned char>(label->text()[0]))) {
                EXPECT_FALSE(cell->box.contains(label->box.centre())) << label->text();
            }
        // An unfilled rectangle compares unequal to the colour and adds 0. A total of 1 also rules
        // out a legend swatch or card in the highlight colour.
        int highlighted = 0;
        for (const Shape& shape : figure.shapes)
            if (const auto* rectangle = std::get_if<Rectangle>(&shape))
                highlighted += rectangle->fill == element->colour;
        EXPECT_EQ(highlighted, 1);
    }
}

// Cells stand where a student looks for them: groups in columns, the d-block gap, the two
// rows below with their place in group 3 marked.
TEST(ElementLookupFigure, PlacesTheCellsAsTheTableDoes) {
    const Figure figure = figureOfLookup("Fe");
    // A missing cell is reported once here and gives a default point, so the comparisons that use
    // it go on instead of crashing.
    const auto at = [&](const std::string& symbol) {
        const Label* label = cellLabel(figure, symbol);
        if (!label) ADD_FAILURE() << "no cell for " << symbol;
        return label ? label->box.centre() : PagePoint{};
    };
    // The step from one column to the next, used below as the unit for all distances in the table.
    const double cell = at("Be").x - at("Li").x;
    // The test stops on a narrow or negative step, since every later expectation is a multiple of
    // it.
    ASSERT_GT(cell, 11);
    // Pairs from the same group, the upper one first. Zr over Hf checks that period 6 resumes in
    // group 4, and the last two pairs line up the separate rows with each other.
    const char* columns[][2] = {{"H", "Li"},  {"Li", "Na"}, {"Na", "K"},  {"K", "Rb"},
                                {"Be", "Mg"}, {"B", "Al"},  {"Al", "Ga"}, {"Sc", "Y"},
                                {"Zn", "Cd"}, {"Cd", "Hg"}, {"He", "Ne"}, {"Xe", "Rn"},
                                {"Ti", "Zr"}, {"Zr", "Hf"}, {"La", "Ac"}, {"Lu", "Lw"}};
    for (const auto& [upper, lower] : columns) {
        EXPECT_NEAR(at(upper).x, at(lower).x, 1e-9) << upper << " over " << lower;
        // Half a step is enough to tell two rows apart and does not fix the height of a row.
        EXPECT_GT(at(lower).y, at(upper).y + cell / 2) << upper << " over " << lower;
    }
    struct Row {
        const char* left;
        const char* right;
        // Column steps from left to right, not the cells between: H to He is 18 - 1 = 17, Be to B
        // is 13 - 2 = 11, and Ba to Hf is 4 - 2 = 2 across the marked place.
        int cells;
    };
    const Row rows[] = {{"H", "He", 17},  {"Be", "B", 11}, {"Ca", "Sc", 1}, {"Zn", "Ga", 1},
                        {"Ba", "Hf", 2},  {"Ra", "Ac", 0}, {"La", "Ce", 1}, {"La", "Lu", 14},
                        {"Ac", "Lw", 14}, {"F", "Ne", 1}};
    for (const Row& row : rows) {
        // Ra and Ac stand on different rows, so neither check below applies to the pair.
        if (row.cells == 0) continue;
        EXPECT_NEAR(at(row.left).y, at(row.right).y, 1e-9) << row.left << ", " << row.right;
        EXPECT_NEAR(at(row.right).x - at(row.left).x, row.cells * cell, 1e-6)
            << row.left << ", " << row.right;
    }
    // The lanthanides and actinides below period 7, their places in group 3 marked.
    EXPECT_GT(at("La").y, at("Fr").y + cell);
    // Group 3 is one step to the right of group 2, where Ba and Ra stand.
    const PagePoint lanthanides{at("Ba").x + cell, at("Ba").y};
    const PagePoint actinides{at("Ra").x + cell, at("Ra").y};
    // A label counts when its centre is less than half a step from the place both ways, which
    // keeps the neighbouring cells out. The text needs only to contain the symbol, so a range of
    // elements will do as well.
    const auto markedAt = [&](PagePoint place, const std::string& first) {
        for (const Label* label : labelsOf(figure))
            if (std::abs(label->box.centre().x - place.x) < cell / 2 &&
                std::abs(label->box.centre().y - place.y) < cell / 2 &&
                label->text().find(first) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(markedAt(lanthanides, "La"));
    EXPECT_TRUE(markedAt(actinides, "Ac"));
    // Without this, the comparison with Ce would also hold if both places were left unpainted.
    EXPECT_NE(colourUnder(figure, lanthanides, figure.shapes.size()), WHITE);
    EXPECT_EQ(colourUnder(figure, lanthanides, figure.shapes.size()),
              colourUnder(figure, at("Ce"), figure.shapes.size()));
    EXPECT_EQ(colourUnder(figure, actinides, figure.shapes.size()),
              colourUnder(figure, at("U"), figure.shapes.size()));
}

// The place is the exact text expected in the card: period and group, or period and series for the
// elements of the two lower rows.
struct CardCase {
    std::string typed;
    std::string place;
};

TEST(ElementLookupFigure, ShowsTheCardOfTheElementFound) {
    const CardCase cases[] = {
        {"Na", "Période 3, groupe 1"},  {"Hydrogene", "Période 1, groupe 1"},
        {"Hf", "Période 6, groupe 4"},  {"Lu", "Période 6, lanthanides"},
        {"Lw", "Période 7, actinides"}, {"Praseodyme", "Période 6, lanthanides"}};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The outcome is kept because the expected texts are read from the very one that is drawn,
        // and found refers into it.
        const Outcome outcome = lookedUp(c.typed);
        const auto& found = std::get<ElementLookupOutcome>(outcome.found);
        const Figure figure = figureOf(outcome, FRENCH_FORMAT).value_or(Figure{});
        expectSoundFigure(figure);
        const Landmark* card = landmarkNamed(figure, "card");
        ASSERT_TRUE(card);
        expectLandmarkOnItsFill(figure, *card);
        // The card's own rectangle, found as the last fill under its landmark, sets the bounds for
        // the text searches below.
        const Rectangle* cardBox = filledUnder(figure, card->at, figure.shapes.size());
        ASSERT_TRUE(cardBox);
        // The mass is stored as text without its unit, so the no-break space and the unit are
        // added here. Each text must be a whole label, not part of one.
        const std::string texts[] = {std::to_string(found.atomicNumber), found.symbol, found.name,
                                     found.mass + "\u00A0g/mol", c.place};
        for (const std::string& text : texts)
            EXPECT_TRUE(labelInside(figure, cardBox->box, text)) << text;
        const Label* symbol = labelInside(figure, cardBox->box, found.symbol);
        ASSERT_TRUE(symbol);
        // This difference in size is what lets cellLabel tell the two copies of a symbol apart.
        EXPECT_GT(symbol->size, cellLabel(figure, found.symbol)->size * 2);
        // The card stands clear of every cell.
        EXPECT_FALSE(cardBox->box.overlaps(cellLabel(figure, "H")->box));
        // Mg, Al and Sc border the empty space above the d-block on its left, on its right and
        // below, so a card that grows too far in one of these directions meets one of them.
        EXPECT_FALSE(cardBox->box.overlaps(cellLabel(figure, "Sc")->box));
        EXPECT_FALSE(cardBox->box.overlaps(cellLabel(figure, "Mg")->box));
        EXPECT_FALSE(cardBox->box.overlaps(cellLabel(figure, "Al")->box));
    }
}

// The text in shown need only be part of a label, so a shortened answer can be recognised by its
// ellipsis alone.
struct NoMatchCase {
    const char* what;
    Outcome outcome;
    std::string shown;
};

// Builds the outcome of a failed lookup directly: no match, atomic number 0 and empty texts beside
// what was typed.
Outcome notFound(std::string typed) {
    return {Ending::NoSolution, 0, ElementLookupOutcome{std::move(typed), {}, 0, {}, {}, {}}};
}

TEST(ElementLookupFigure, TellsInTheCardThatNothingWasFound) {
    // The lookup tells upper from lower case, so "na" finds nothing. Long texts must be cut with
    // an ellipsis; é takes two bytes in UTF-8, so a cut counted in bytes could split one. A line
    // break must come out as a space, and an empty entry gets a wording of its own.
    const NoMatchCase cases[] = {
        {"recorded", lookedUp("Xyz"), "«\u00A0Xyz\u00A0»"},
        {"lower case", lookedUp("na"), "«\u00A0na\u00A0»"},
        {"long", notFound(std::string(300, 'W')), "…"},
        {"accented, long", notFound(std::string(100, 'e') + "éééééééééééééééééééé"), "…"},
        {"line break", notFound("N\na"), "«\u00A0N a\u00A0»"},
        {"empty", notFound(""), "saisi"},
    };
    const Colour highlight = highlightColour();
    for (const NoMatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Figure> figure = figureOf(c.outcome, FRENCH_FORMAT);
        ASSERT_TRUE(figure);
        expectSoundFigure(*figure);
        EXPECT_FALSE(landmarkNamed(*figure, "element"));
        const Landmark* card = landmarkNamed(*figure, "card");
        ASSERT_TRUE(card);
        expectLandmarkOnItsFill(*figure, *card);
        EXPECT_TRUE(labelHolding(*figure, c.shown));
        // The table is still drawn although nothing was found.
        EXPECT_TRUE(cellLabel(*figure, "Na"));
        for (const Shape& shape : figure->shapes)
            if (const auto* rectangle = std::get_if<Rectangle>(&shape)) {
                // An outline without fill passes, as an empty optional differs from any colour.
                EXPECT_NE(rectangle->fill, highlight);
            }
    }
}

// Every text, in cells, card and legend, keeps its contrast with the shade it is written on.
TEST(ElementLookupFigure, KeepsEveryTextReadableOnWhatLiesUnderIt) {
    // The four lookups put the highlight on three different cells and, with the last, leave it
    // out.
    for (const std::string typed : {"Na", "Lw", "Si", "Xyz"}) {
        SCOPED_TRACE(typed);
        const Figure figure = figureOfLookup(typed);
        // The position in the list is needed, not just the label: it is handed to colourUnder so
        // that only what was painted before the text counts as its background.
        for (std::size_t i = 0; i < figure.shapes.size(); ++i) {
            const auto* label = std::get_if<Label>(&figure.shapes[i]);
            if (!label) continue;
            const PageBox& box = label->box;
            // The centre and two opposite corners, drawn in by 1 to stay off the edge, catch a
            // label that runs from one shade onto another. 4.5 is the usual accessibility minimum
            // for normal text.
            for (const PagePoint point : {box.centre(), PagePoint{box.left + 1, box.top + 1},
                                          PagePoint{box.right() - 1, box.bottom() - 1}})
                EXPECT_GE(contrastRatio(label->colour, colourUnder(figure, point, i)), 4.5)
                    << label->text();
        }
    }
}

// The family is the exact text of its legend entry.
struct FamilyCase {
    const char* symbol;
    const char* family;
};

TEST(ElementLookupFigure, ShadesEachCellAsItsFamilyInTheLegend) {
    const FamilyCase cases[] = {
        {"Li", "Métaux alcalins"},
        {"Cs", "Métaux alcalins"},
        {"Ca", "Métaux alcalino-terreux"},
        {"Fe", "Métaux de transition"},
        {"Hg", "Métaux de transition"},
        {"Ce", "Lanthanides"},
        {"U", "Actinides"},
        {"Pb", "Métaux pauvres"},
        {"Al", "Métaux pauvres"},
        {"Si", "Métalloïdes"},
        {"Te", "Métalloïdes"},
        {"O", "Non-métaux"},
        {"H", "Non-métaux"},
        {"Cl", "Halogènes"},
        {"Ne", "Gaz nobles"},
    };
    // A lookup that finds nothing leaves no cell in the highlight colour, so each one shows its
    // family's shade.
    const Figure figure = figureOfLookup("Xyz");
    // The swatch is read 6 units left of the legend text, at half its height. If the legend is
    // laid out otherwise, this point may read white or another shade.
    const auto swatchOf = [&](const Label& legend) {
        return colourUnder(figure, {legend.box.left - 6, legend.box.centre().y},
                           figure.shapes.size());
    };
    for (const FamilyCase& c : cases) {
        const Label* cell = cellLabel(figure, c.symbol);
        const Label* legend = figure_checks::labelNamed(figure, c.family);
        ASSERT_TRUE(cell && legend) << c.symbol << ", " << c.family;
        EXPECT_EQ(colourUnder(figure, cell->box.centre(), figure.shapes.size()), swatchOf(*legend))
            << c.symbol << " is not shaded as the " << c.family;
    }
    // Cells matching their swatches would not reveal two families with the same shade, so the
    // distinct swatches are counted too. The cases name ten families, several of them more than
    // once, and a repeated colour is added only once.
    std::vector<Colour> swatches;
    for (const FamilyCase& c : cases)
        if (const Label* legend = figure_checks::labelNamed(figure, c.family)) {
            const Colour swatch = swatchOf(*legend);
            if (std::ranges::find(swatches, swatch) == swatches.end()) swatches.push_back(swatch);
        }
    EXPECT_EQ(swatches.size(), 10u) << "two families share a shade";
}

TEST(ElementLookupFigure, DrawsNoTableForALookupLeftOrRefused) {
    Outcome left = lookedUp("Na");
    // Everything else in the outcome stays that of a successful lookup, so only the ending can
    // keep the figure from being drawn.
    left.ending = Ending::Unfinished;
    EXPECT_FALSE(figureOf(left, FRENCH_FORMAT));
    Outcome refused = lookedUp("Na");
    refused.ending = Ending::Refused;
    EXPECT_FALSE(figureOf(refused, FRENCH_FORMAT));
}

// What was typed and the symbol stay "Na" whatever the number, so a test can make an outcome whose
// parts contradict each other.
Outcome found(int atomicNumber, std::string name, std::string mass) {
    return {Ending::Answered, 0,
            ElementLookupOutcome{"Na", ElementLookupOutcome::Match::Symbol, atomicNumber, "Na",
                                 std::move(name), std::move(mass)}};
}

// Outcomes read back from a journal may hold what the lookup never states.
TEST(ElementLookupFigure, SaysWhyWhenTheElementIsNotInTheTable) {
    // Values on both sides of the range 1 to 103. 104 has a period and a group in periodicPlaceOf,
    // yet the figure still must not be drawn.
    for (const int atomicNumber : {0, -4, 104, 999}) {
        SCOPED_TRACE(atomicNumber);
        const std::optional<Figure> figure =
            figureOf(found(atomicNumber, "Sodium", "22,9886"), FRENCH_FORMAT);
        ASSERT_TRUE(figure);
        // A figure does come back, unlike for a lookup left or refused, but it is marked as not
        // drawable.
        EXPECT_FALSE(figure->drawable());
        expectSoundFigure(*figure);
    }
}

TEST(ElementLookupFigure, FitsTheCardToTextsItWasNotMadeFor) {
    // A missing mass, a name far too long, no name with a very long mass, and the last element
    // with a mass of one digit.
    const Outcome cases[] = {found(11, "Sodium", ""), found(11, std::string(300, 'S'), "22,9886"),
                             found(11, "", std::string(80, '9')), found(103, "Sodium", "1")};
    for (const Outcome& outcome : cases) {
        const std::optional<Figure> figure = figureOf(outcome, FRENCH_FORMAT);
        ASSERT_TRUE(figure);
        expectSoundFigure(*figure);
        EXPECT_TRUE(landmarkNamed(*figure, "card"));
    }
    const std::optional<Figure> massless = figureOf(cases[0], FRENCH_FORMAT);
    // With no mass the unit must go too. The loop has already asserted that this outcome gives a
    // figure.
    EXPECT_FALSE(labelHolding(*massless, "g/mol"));
}

}  // namespace
}  // namespace kalimbra

// The picture of a combustion: the balanced equation in large type, and under it the atoms of
// each element counted before and after the arrow as paired bars, equal when balanced.
#include <algorithm>
#include <string>
#include <vector>

#include "picture/combustion_balance.h"
#include "picture/kind_figures.h"

namespace kalimbra {

namespace {

using Runs = std::vector<TextRun>;

constexpr double PAGE_WIDTH = 520;
constexpr double PAGE_HEIGHT = 340;
constexpr double MARGIN = 12;
constexpr double LINE_SPACING = 1.35;
constexpr double LARGE_TYPE = 24;
constexpr double SMALLEST_LARGE_TYPE = 18;
constexpr double SMALLEST_TYPE = 11;
constexpr double COUNT_SIZE = 12;
constexpr double BAR_HEIGHT = 16;
constexpr double BAR_GAP = 4;
constexpr double ROW_GAP = 14;
// Leaves room for the element's letter, whose box runs from 12 to 36.
constexpr double BAR_LEFT = 44;
// Long enough to hold its landmark 3 units inside, however small its count.
constexpr double SHORTEST_BAR = 6;

constexpr Colour INK{0x1a, 0x1a, 0x1a};
constexpr Colour REACTANTS_COLOUR{0x1f, 0x5f, 0xa8};
constexpr Colour PRODUCTS_COLOUR{0xc4, 0x56, 0x1a};

// The surrounding spaces suit the one-line equation; a line that begins with the arrow drops the
// first one.
const char* const ARROW = " \u2192 ";

std::string readOut(const Runs& runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

// Writes `before` ahead of the first term and " + " ahead of the later ones. With no terms nothing
// is written, not even `before`.
Runs joined(const std::vector<Runs>& terms, const std::string& before) {
    Runs line;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        line.push_back({i == 0 ? before : std::string{" + "}, TextRun::Position::Normal});
        line.insert(line.end(), terms[i].begin(), terms[i].end());
    }
    // Runs of empty text would read as nothing: drop them.
    std::erase_if(line, [](const TextRun& run) { return run.text.empty(); });
    return line;
}

// The equation on one line; on two, the products under the reactants after the arrow; or one
// term a line.
std::vector<Runs> equationLines(const CombustionBalance& balance, int lineBreaks) {
    // Removes the leading space, which is a single byte, so the arrow's multi-byte character stays
    // whole.
    const std::string arrow = std::string{ARROW}.substr(1);
    if (lineBreaks == 0) {
        Runs line = joined(balance.reactants, "");
        const Runs products = joined(balance.products, ARROW);
        line.insert(line.end(), products.begin(), products.end());
        return {line};
    }
    if (lineBreaks == 1) return {joined(balance.reactants, ""), joined(balance.products, arrow)};
    // Each term is joined alone, so the plus sign has to come from `before`. The first product
    // carries the arrow in its place.
    std::vector<Runs> lines;
    for (std::size_t i = 0; i < balance.reactants.size(); ++i)
        lines.push_back(joined({balance.reactants[i]}, i == 0 ? "" : "+ "));
    for (std::size_t i = 0; i < balance.products.size(); ++i)
        lines.push_back(joined({balance.products[i]}, i == 0 ? arrow : "+ "));
    return lines;
}

struct EquationLayout {
    std::vector<Runs> lines;
    double size = 0;
};

// The largest type that fits the page: large type on one line, then on two lines, then one term a
// line, smaller only where the equation could not fit otherwise.
std::optional<EquationLayout> equationLayout(const CombustionBalance& balance) {
    const double room = PAGE_WIDTH - 2 * MARGIN;
    for (int lineBreaks = 0; lineBreaks <= 2; ++lineBreaks) {
        const std::vector<Runs> lines = equationLines(balance, lineBreaks);
        const double smallest = lineBreaks == 0 ? SMALLEST_LARGE_TYPE : SMALLEST_TYPE;
        const double largest = lineBreaks == 0 ? LARGE_TYPE : SMALLEST_LARGE_TYPE;
        for (double size = largest; size >= smallest; size -= 1) {
            const bool fits = std::all_of(lines.begin(), lines.end(), [&](const Runs& line) {
                // The whole line is measured as plain text at one size, subscripts included.
                return labelWidth(readOut(line), size) <= room;
            });
            if (fits) return EquationLayout{lines, size};
        }
    }
    return std::nullopt;
}

Label label(Runs runs, PageBox box, double size, Label::Align align = Label::Align::Centre) {
    Label written;
    written.runs = std::move(runs);
    written.box = box;
    written.size = size;
    written.colour = INK;
    written.align = align;
    return written;
}

// A line of ink from its top left corner, as wide as its text.
Label inkLabel(const std::string& text, double left, double top, double size, double height) {
    return plainLabel(text, {left, top, labelWidth(text, size), height}, size, INK,
                      Label::Align::Start);
}

// The legend of the two colours, at the right end of the row at `top`.
void addLegend(Figure& figure, double top) {
    figure.shapes.push_back(inkLabel("Atomes de chaque élément", MARGIN, top, 13, 18));
    // Built from right to left, so "produits" comes first in the list yet stands last on the page.
    // Each step of width + 30 covers the text, the 16 units back to its colour square and a gap of
    // 14.
    double right = PAGE_WIDTH - MARGIN;
    for (const auto& [text, colour] :
         {std::pair{"produits", PRODUCTS_COLOUR}, std::pair{"réactifs", REACTANTS_COLOUR}}) {
        const double width = labelWidth(text, COUNT_SIZE);
        figure.shapes.push_back(inkLabel(text, right - width, top + 1, COUNT_SIZE, 16));
        figure.shapes.push_back(Rectangle{{right - width - 16, top + 3, 12, 12}, {}, colour, 1});
        right -= width + 30;
    }
}

// Anything other than C or H is taken for oxygen, which holds for the three elements the balance
// lists.
std::string elementName(const std::string& symbol) {
    if (symbol == "C") return "carbone";
    if (symbol == "H") return "hydrogène";
    return "oxygène";
}

std::string sideName(bool reactants) {
    return reactants ? "reactants" : "products";
}

}  // namespace

// Gives no figure unless the calculation was answered. An outcome that cannot be balanced, or an
// equation too wide in every layout, gives a note with the reason instead. Otherwise `top` moves
// down the page as the equation, the legend and the pairs of bars are added, so their order in the
// code is their order on the page.
std::optional<Figure> combustionFigure(Ending ending, const CombustionOutcome& found,
                                       const NumberFormat& format) {
    if (ending != Ending::Answered) return std::nullopt;
    const auto read = combustionBalance(found, format);
    if (const auto* why = std::get_if<std::string>(&read)) return noteFigure(*why);
    const CombustionBalance& balance = std::get<CombustionBalance>(read);
    const auto layout = equationLayout(balance);
    if (!layout) return noteFigure("L’équation est trop longue pour tenir sur la page.");

    Figure figure;
    figure.width = PAGE_WIDTH;
    figure.height = PAGE_HEIGHT;
    double top = MARGIN;
    const double lineHeight = layout->size * LINE_SPACING;
    for (const Runs& line : layout->lines) {
        const double width = labelWidth(readOut(line), layout->size);
        figure.shapes.push_back(
            label(line, {(PAGE_WIDTH - width) / 2, top, width, lineHeight}, layout->size));
        top += lineHeight;
    }

    top += ROW_GAP;
    addLegend(figure, top);
    // 18 is the height of the legend's heading.
    top += 18 + ROW_GAP;

    // The largest count is taken over the three elements and both sides, so the bars share one
    // scale and can be compared between rows. The widest count decides how much room the bars must
    // leave at their right.
    double largest = 0;
    double widestCount = 0;
    for (const AtomBalance& atoms : balance.atoms)
        for (const Amount* count : {&atoms.reactants, &atoms.products}) {
            largest = std::max(largest, count->value);
            widestCount = std::max(widestCount, labelWidth(count->text(format), COUNT_SIZE));
        }
    // Reserves the gap of 6 and the widest count, so the number beside the longest bar stays
    // inside the margin. With a widest count of 20 the longest bar is 520 - 12 - 44 - 6 - 20 =
    // 438.
    const double longestBar =
        std::max(SHORTEST_BAR, PAGE_WIDTH - MARGIN - BAR_LEFT - 6 - widestCount);

    std::string counted;
    for (const AtomBalance& atoms : balance.atoms) {
        const double pairHeight = 2 * BAR_HEIGHT + BAR_GAP;
        figure.shapes.push_back(label({{atoms.element, TextRun::Position::Normal}},
                                      {MARGIN, top + pairHeight / 2 - 12, 24, 24}, 18));
        // Must directly follow the push of the letter: std::get throws if the last shape is not a
        // Label.
        std::get<Label>(figure.shapes.back()).bold = true;
        for (const bool reactants : {true, false}) {
            const Amount& count = reactants ? atoms.reactants : atoms.products;
            const double barTop = reactants ? top : top + BAR_HEIGHT + BAR_GAP;
            double barRight = BAR_LEFT;
            // A zero count gets no bar and no landmark, but its "0" is still written beside the
            // starting edge. The test also keeps the division by `largest` away from zero.
            if (count.value > 0) {
                // With a largest count of 4 and a longest bar of 438, a count of 1 gives 109.5.
                // Very small counts are raised to the shortest bar, so their lengths are no longer
                // in proportion.
                const double length = std::max(SHORTEST_BAR, count.value / largest * longestBar);
                const Colour colour = reactants ? REACTANTS_COLOUR : PRODUCTS_COLOUR;
                figure.shapes.push_back(
                    Rectangle{{BAR_LEFT, barTop, length, BAR_HEIGHT}, {}, colour, 1});
                figure.landmarks.push_back({"bar " + atoms.element + " " + sideName(reactants),
                                            {BAR_LEFT + length / 2, barTop + BAR_HEIGHT / 2},
                                            colour});
                barRight += length;
            }
            figure.shapes.push_back(
                inkLabel(count.text(format), barRight + 6, barTop, COUNT_SIZE, BAR_HEIGHT));
        }
        // Builds the spoken counts from the same texts as the labels, for example "carbone 1 et 1,
        // hydrogène 4 et 4".
        counted += (counted.empty() ? "" : ", ") + elementName(atoms.element) + " " +
                   atoms.reactants.text(format) + " et " + atoms.products.text(format);
        top += pairHeight + ROW_GAP;
    }

    // Joins the lines with a space, so an equation broken over several lines reads as one; the
    // plus signs and the arrow are already in the lines.
    std::string equation;
    for (const Runs& line : layout->lines)
        equation += (equation.empty() ? "" : " ") + readOut(line);
    figure.description =
        "L’équation équilibrée de la combustion de " + balance.fuel + "\u202F: " + equation +
        ". Atomes de chaque élément avant et après la flèche\u202F: " + counted + ".";
    return figure;
}

}  // namespace kalimbra

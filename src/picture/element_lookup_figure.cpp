// The picture of an element lookup: the periodic table, families shaded, the element found
// highlighted and its card in the empty space above the transition metals.
#include <algorithm>
#include <string>
#include <string_view>

#include "chemistry/periodic_table.h"
#include "picture/kind_figures.h"
#include "picture/periodic_families.h"
#include "picture/periodic_layout.h"

namespace kalimbra {

namespace {

// Draws the periodic table as shapes in page units and shows the result of a lookup on it.
// elementLookupFigure chooses between no picture, a note, the table with one element marked and
// its card, and the table with a card for a text that matched nothing. Both pictures start from
// table(), which lays down the cells, the two series markers and the legend. Shapes are painted in
// the order they are added, so the outline and the card come after it. Cells, markers, outline and
// card all take their position from cellAt and so stay on one grid.
constexpr double PAGE_WIDTH = 520;
constexpr double PAGE_HEIGHT = 340;
constexpr double LEFT = 8;
constexpr double TOP = 4;
// Eighteen columns of 28 after a margin of 8 end at 512, which leaves the same margin on the right
// of the 520 wide page.
constexpr double CELL_WIDTH = 28;
constexpr double CELL_HEIGHT = 27;
constexpr double SERIES_GAP = 6;  // between period 7 and the lanthanides
// Nine rows of cells, the gap and 8 more: 4 + 243 + 6 + 8 = 261. Five legend rows of 15 then end
// at 336, within the page's 340.
constexpr double LEGEND_TOP = TOP + 9 * CELL_HEIGHT + SERIES_GAP + 8;
constexpr double LEGEND_ROW = 15;
constexpr double LEGEND_COLUMN = 256;

constexpr double NUMBER_SIZE = 8;
constexpr double SYMBOL_SIZE = 12;
constexpr double LEGEND_SIZE = 11;

constexpr Colour WHITE{0xFF, 0xFF, 0xFF};
constexpr Colour INK{0x1A, 0x1A, 0x1A};
constexpr Colour HIGHLIGHT{0x1B, 0x2F, 0x7A};
constexpr Colour OUTLINE{0xB3, 0x00, 0x1B};
constexpr Colour CARD_FILL{0xEA, 0xF0, 0xFB};
constexpr Colour SWATCH_EDGE{0x76, 0x76, 0x76};

// Each series has fifteen numbers, so its row fills columns 3 to 17, up to the table's right edge.
constexpr int FIRST_LANTHANIDE = 57;
constexpr int LAST_LANTHANIDE = 71;
constexpr int FIRST_ACTINIDE = 89;
constexpr int LAST_ACTINIDE = 103;
constexpr std::string_view DASH = "\u2013";
constexpr std::string_view NO_BREAK = "\u00A0";

// `text` cut short with an ellipsis where it would be wider than `width`, between characters.
std::string fitted(std::string_view text, double size, double width) {
    if (labelWidth(text, size) <= width) return std::string{text};
    std::size_t end = text.size();
    while (end > 0) {
        // Steps back over continuation bytes (10xxxxxx) to the byte that starts the character: "é"
        // is two bytes and goes as a whole, so the result stays valid UTF-8.
        do --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
        std::string shorter = std::string{text.substr(0, end)} + "…";
        if (labelWidth(shorter, size) <= width) return shorter;
    }
    // Not even the ellipsis alone fits here; it is returned all the same, so the result can be
    // wider than `width`.
    return "…";
}

// A text as typed, its control characters written as spaces.
std::string printable(std::string_view typed) {
    std::string shown{typed};
    // Going byte by byte is enough, since the bytes of a longer UTF-8 character are all 0x80 or
    // above. The cast matters where char is signed: those bytes would be negative and pass for
    // control characters.
    for (char& byte : shown)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) byte = ' ';
    return shown;
}

// Points at the table's own entry; null for a number the table does not have, so callers test it
// before use.
const Element* elementNumbered(int atomicNumber) {
    for (const Element& element : PeriodicTable)
        if (element.atomicNumber == atomicNumber) return &element;
    return nullptr;
}

// Row and column count from zero. Rows 0 to 6 are the periods, rows 7 and 8 the two series, set
// lower by the gap: row 7, column 3 starts at x = 8 + 84 = 92 and y = 4 + 189 + 6 = 199.
PageBox cellAt(int row, int column) {
    const double seriesGap = row >= 7 ? SERIES_GAP : 0;
    return {LEFT + column * CELL_WIDTH, TOP + row * CELL_HEIGHT + seriesGap, CELL_WIDTH,
            CELL_HEIGHT};
}

// `place` must be that of `atomicNumber`. In a series the number alone gives the column, and
// period and group are not read: 58 falls in row 7, column 3 + 58 − 57 = 4.
PageBox cellOf(int atomicNumber, const PeriodicPlace& place) {
    switch (place.series) {
        case InnerSeries::Lanthanides:
            return cellAt(7, 3 + atomicNumber - FIRST_LANTHANIDE);
        case InnerSeries::Actinides:
            return cellAt(8, 3 + atomicNumber - FIRST_ACTINIDE);
        case InnerSeries::None:
            break;
    }
    // Period and group count from one, the grid from zero: iron, period 4 and group 8, is in row
    // 3, column 7.
    return cellAt(place.period - 1, place.group - 1);
}

// A point of a cell's fill that no text covers: its top right, right of the atomic number.
PagePoint clearPointOf(const PageBox& cell) {
    // A three-digit number ends about 17 from the cell's left and this point is at 23; the
    // symbol's box starts 11 down and this point is at 6. Moving either text can cover it.
    return {cell.right() - 5, cell.top + 6};
}

void drawCell(Figure& figure, const Element& element, bool highlighted) {
    const std::optional<PeriodicPlace> place = periodicPlaceOf(element.atomicNumber);
    const std::optional<ElementFamily> family = familyOf(element.atomicNumber);
    // Without both a place and a family the element is left out, as there is no position or shade
    // to draw it with.
    if (!place || !family) return;
    const PageBox cell = cellOf(element.atomicNumber, *place);
    const Colour fill = highlighted ? HIGHLIGHT : shadeOf(*family).fill;
    const Colour ink = highlighted ? WHITE : INK;
    figure.shapes.push_back(Rectangle{cell, WHITE, fill, 1});
    const std::string number = std::to_string(element.atomicNumber);
    figure.shapes.push_back(plainLabel(
        number, {cell.left + 2, cell.top + 1, labelWidth(number, NUMBER_SIZE), NUMBER_SIZE},
        NUMBER_SIZE, ink, Label::Align::Start));
    // The symbol has the cell's width: a font whose letters run wider than the reckoning keeps
    // its size.
    const std::string symbol{element.symbol};
    // The cell gives 26, while "Fe" is reckoned at 2 × 0.62 × 12 = 14.88. The reckoning wins only
    // from four characters on.
    const double symbolWidth = std::max(labelWidth(symbol, SYMBOL_SIZE), cell.width - 2);
    figure.shapes.push_back(plainLabel(
        symbol, {cell.centre().x - symbolWidth / 2, cell.top + 11, symbolWidth, SYMBOL_SIZE + 1},
        SYMBOL_SIZE, ink, Label::Align::Centre, highlighted));
}

// The cell of group 3 that stands for a series, and the series' numbers beside its row.
void drawSeriesPlace(Figure& figure, int row, int first, int last, ElementFamily family) {
    const Element* firstElement = elementNumbered(first);
    const Element* lastElement = elementNumbered(last);
    // Both ends are needed for the marker's text; if one is absent, neither the marker nor the
    // numbers are drawn.
    if (!firstElement || !lastElement) return;
    const Colour fill = shadeOf(family).fill;
    const PageBox marker = cellAt(row, 2);
    figure.shapes.push_back(Rectangle{marker, WHITE, fill, 1});
    const std::string symbols =
        std::string{firstElement->symbol} + std::string{DASH} + std::string{lastElement->symbol};
    // "La–Lu" is five characters, 5 × 0.62 × 8 = 24.8, which fits the cell's 28.
    const double symbolsWidth = labelWidth(symbols, NUMBER_SIZE);
    figure.shapes.push_back(
        plainLabel(symbols,
                   {marker.centre().x - symbolsWidth / 2, marker.centre().y - NUMBER_SIZE / 2,
                    symbolsWidth, NUMBER_SIZE},
                   NUMBER_SIZE, INK));
    // A series' own row is two below its marker's: 5 leads to 7, and 6 to 8.
    const PageBox seriesRow = cellAt(row + 2, 0);
    const std::string numbers = std::to_string(first) + std::string{DASH} + std::to_string(last);
    // The box covers the three free columns less 4, from 8 to 88, and the text is aligned to its
    // end, just before the first cell at 92.
    figure.shapes.push_back(plainLabel(
        numbers, {LEFT, seriesRow.centre().y - LEGEND_SIZE / 2, 3 * CELL_WIDTH - 4, LEGEND_SIZE},
        LEGEND_SIZE, INK, Label::Align::End));
}

void drawLegend(Figure& figure) {
    for (std::size_t i = 0; i < FamilyShades.size(); ++i) {
        const FamilyShade& shade = FamilyShades[i];
        // The index is divided as an integer before the cast, which fills one column of five
        // before the next: index 7 gives column 1, row 2, at x = 264 and y = 261 + 30 = 291.
        const double left = LEFT + static_cast<double>(i / 5) * LEGEND_COLUMN;
        const double top = LEGEND_TOP + static_cast<double>(i % 5) * LEGEND_ROW;
        figure.shapes.push_back(Rectangle{{left, top + 2, 11, 11}, SWATCH_EDGE, shade.fill, 1});
        const std::string name{shade.name};
        figure.shapes.push_back(plainLabel(name,
                                           {left + 15, top + 1, labelWidth(name, LEGEND_SIZE), 13},
                                           LEGEND_SIZE, INK, Label::Align::Start));
    }
}

// The empty space above the transition metals: periods 1 to 3, groups 3 to 12.
PageBox cardBox() {
    // Set in by 3 on each side: the card runs from 67 to 341 across and from 7 to 82 down, clear
    // of group 13 at 344 and of period 4 at 85.
    const PageBox first = cellAt(0, 2);
    return {first.left + 3, first.top + 3, 10 * CELL_WIDTH - 6, 3 * CELL_HEIGHT - 6};
}

void drawCardFrame(Figure& figure) {
    const PageBox card = cardBox();
    figure.shapes.push_back(Rectangle{card, HIGHLIGHT, CARD_FILL, 2});
    // The card's texts start 8 from its left edge, so a point 5 in shows the plain fill.
    figure.landmarks.push_back({"card", {card.left + 5, card.bottom() - 5}, CARD_FILL});
}

// Adds a line of the card unless there is nothing to write.
void cardLine(Figure& figure, std::string_view text, PagePoint at, double width, double size,
              double height, bool bold = false) {
    if (text.empty()) return;
    // Control characters are replaced before measuring, so the text measured is the one drawn.
    const std::string shown = fitted(printable(text), size, width);
    figure.shapes.push_back(plainLabel(shown, {at.x, at.y, labelWidth(shown, size), height}, size,
                                       INK, Label::Align::Start, bold));
}

// Shared by the card and the spoken description, so the two agree. A series is named in place of a
// group; iron gives "Période 4, groupe 8".
std::string placeText(const PeriodicPlace& place) {
    const std::string period = "Période " + std::to_string(place.period) + ", ";
    switch (place.series) {
        case InnerSeries::Lanthanides:
            return period + "lanthanides";
        case InnerSeries::Actinides:
            return period + "actinides";
        case InnerSeries::None:
            break;
    }
    return period + "groupe " + std::to_string(place.group);
}

// Two columns: number and symbol in the 66 units at the left, then name, molar mass and place from
// 84 on.
void drawFoundCard(Figure& figure, const ElementLookupOutcome& found, const PeriodicPlace& place) {
    drawCardFrame(figure);
    const PageBox card = cardBox();
    const double left = card.left + 8;
    cardLine(figure, std::to_string(found.atomicNumber), {left, card.top + 5}, 66, 12, 12);
    cardLine(figure, found.symbol, {left, card.top + 24}, 66, 32, 34, true);
    const double right = card.left + 84;
    // 274 − 8 − 84 = 182, room for 18 characters of the name at size 16 before it is cut.
    const double width = card.right() - 8 - right;
    cardLine(figure, found.name, {right, card.top + 6}, width, 16, 18, true);
    // Tested here because the unit is appended: cardLine would no longer see an empty text and
    // would write "g/mol" alone.
    if (!found.mass.empty())
        cardLine(figure, found.mass + std::string{NO_BREAK} + "g/mol", {right, card.top + 30},
                 width, 13, 14);
    cardLine(figure, placeText(place), {right, card.top + 52}, width, 12, 13);
}

void drawNotFoundCard(Figure& figure, std::string_view typed) {
    drawCardFrame(figure);
    const PageBox card = cardBox();
    const double left = card.left + 8;
    const double width = card.width - 16;
    if (typed.empty()) {
        cardLine(figure, "Aucun symbole ni nom", {left, card.top + 14}, width, 13, 14);
        cardLine(figure, "n’a été saisi.", {left, card.top + 34}, width, 13, 14);
        return;
    }
    const std::string open = "«" + std::string{NO_BREAK};
    const std::string close = std::string{NO_BREAK} + "»";
    // The quotation marks take 4 × 0.62 × 14 = 34.72 of the 258, leaving 223.28 or 25 characters.
    // Cutting the typed text to that first keeps the closing mark, which cardLine would otherwise
    // cut off with the end.
    const double room = width - labelWidth(open + close, 14);
    cardLine(figure, open + fitted(printable(typed), 14, room) + close, {left, card.top + 8}, width,
             14, 16, true);
    cardLine(figure, "n’est ni un symbole ni un nom", {left, card.top + 32}, width, 12, 13);
    cardLine(figure, "du tableau.", {left, card.top + 50}, width, 12, 13);
}

// `highlighted` is an atomic number; one that no element has, such as 0, marks nothing.
Figure table(int highlighted) {
    Figure figure;
    figure.width = PAGE_WIDTH;
    figure.height = PAGE_HEIGHT;
    for (const Element& element : PeriodicTable)
        drawCell(figure, element, element.atomicNumber == highlighted);
    // Rows 5 and 6 are periods 6 and 7, counted from zero.
    drawSeriesPlace(figure, 5, FIRST_LANTHANIDE, LAST_LANTHANIDE, ElementFamily::Lanthanide);
    drawSeriesPlace(figure, 6, FIRST_ACTINIDE, LAST_ACTINIDE, ElementFamily::Actinide);
    drawLegend(figure);
    return figure;
}

Figure foundFigure(const ElementLookupOutcome& found, const PeriodicPlace& place) {
    Figure figure = table(found.atomicNumber);
    // The outline last, so that no neighbouring cell covers it.
    const PageBox cell = cellOf(found.atomicNumber, place);
    // No fill, so the highlighted cell stays visible inside the outline.
    figure.shapes.push_back(Rectangle{cell, OUTLINE, std::nullopt, 3});
    // The colour must stay the fill drawCell gives a highlighted cell, as a landmark records what
    // is painted at its point.
    figure.landmarks.push_back({"element", clearPointOf(cell), HIGHLIGHT});
    drawFoundCard(figure, found, place);
    figure.description = "Le tableau périodique des éléments, où " + printable(found.name) + " (" +
                         printable(found.symbol) + ", numéro atomique " +
                         std::to_string(found.atomicNumber) +
                         ") est mis en évidence\u202F: " + placeText(place) + ".";
    return figure;
}

Figure notFoundFigure(const ElementLookupOutcome& found) {
    Figure figure = table(0);
    drawNotFoundCard(figure, found.typed);
    // The card may shorten a long text; the description gives it whole.
    figure.description =
        "Le tableau périodique des éléments, sans élément mis en évidence\u202F: «\u00A0" +
        printable(found.typed) + "\u00A0» n’est ni un symbole ni un nom du tableau.";
    return figure;
}

}  // namespace

std::optional<Figure> elementLookupFigure(Ending ending, const ElementLookupOutcome& found,
                                          const NumberFormat&) {
    // No match is still worth a picture, so this case accepts NoSolution as well as Answered; a
    // match is drawn for Answered only.
    if (found.match == ElementLookupOutcome::Match::None) {
        if (ending != Ending::Answered && ending != Ending::NoSolution) return std::nullopt;
        return notFoundFigure(found);
    }
    if (ending != Ending::Answered) return std::nullopt;
    const std::optional<PeriodicPlace> place = periodicPlaceOf(found.atomicNumber);
    // Checked before anything is drawn: foundFigure takes a place that exists, and a number
    // outside the table gets a note.
    if (!place || !elementNumbered(found.atomicNumber))
        return noteFigure("Le numéro atomique " + std::to_string(found.atomicNumber) +
                          " n’est pas celui d’un élément du tableau.");
    return foundFigure(found, *place);
}

}  // namespace kalimbra

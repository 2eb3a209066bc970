// The name and the description of a graph, each number as the answer shows it.
#include "graph/graph_description.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "working/exact_words.h"

namespace kalimbra {
namespace {

// Builds the French words for a graph from two sets of overloads, one for the name and one for the
// parts of the description, each picked by the type the outcome holds. Names need the exact
// readings of the numbers, descriptions the values the calculation used, so one can be complete
// while the other is not. The parts are gathered in a list, and graphWords adds the graph's note
// and the view's bounds before joining them with this separator.
const std::string SEPARATOR = std::string{NARROW_SPACE} + "; ";

std::string shown(double value, const NumberFormat& format) {
    return shownText(value, format);
}

std::string pointText(double x, double y, const NumberFormat& format) {
    return "(" + shown(x, format) + SEPARATOR + shown(y, format) + ")";
}

// What the graph is of: its equation where every number was read exactly.
std::string nameOf(const FirstDegreeOutcome& found, const NumberFormat& format) {
    // All numbers must be exact before they are dereferenced; otherwise the empty text makes
    // graphWords fall back to the bare "Graphique".
    if (!found.a.exact || !found.b.exact) return {};
    return "de " + equationWords({*found.a.exact, *found.b.exact}, "x", format);
}

std::string nameOf(const SecondDegreeOutcome& found, const NumberFormat& format) {
    if (!found.a.exact || !found.b.exact || !found.c.exact) return {};
    return "de " + equationWords({*found.a.exact, *found.b.exact, *found.c.exact}, "x", format);
}

std::string nameOf(const SumProductOutcome& found, const NumberFormat& format) {
    if (!found.sum.exact || !found.product.exact) return {};
    return "de " + sumProductEquationWords(*found.sum.exact, *found.product.exact, format);
}

std::string rowsText(const LinearSystemOutcome& found) {
    std::string text;
    for (const std::vector<Rational>& row : found.matrix)
        text += (text.empty() ? "" : " et ") + systemRowWords(row);
    return text;
}

std::string nameOf(const LinearSystemOutcome& found, const NumberFormat&) {
    return found.matrix.empty() ? "du système" : "du système " + rowsText(found);
}

// Chosen for outcome types without an overload of their own, since a non-template function wins
// when both match equally well.
template <class Found>
std::string nameOf(const Found&, const NumberFormat&) {
    return {};
}

// The roots as the answer shows them: one number when both are shown alike.
std::string rootsText(const QuadraticRoots& roots, std::string_view plural, std::string_view single,
                      std::string_view first, std::string_view second, const NumberFormat& format) {
    // The comparison is made on the shown texts, not on the doubles: two roots that differ only
    // beyond the shown digits are given as one. An empty result, for roots that are not real or
    // not exactly two, tells parabolaParts to leave them out.
    const std::vector<ComputedComplex>& found = roots.computed;
    if (!roots.real || found.size() != 2) return {};
    const std::string one = shown(found[0].real, format);
    const std::string other = shown(found[1].real, format);
    if (one == other) return std::string{single} + " = " + one;
    return std::string{plural} + " " + std::string{first} + " = " + one + " et " +
           std::string{second} + " = " + other;
}

// The parabola of a t² + b t + c, the way it opens, its roots and its vertex.
std::vector<std::string> parabolaParts(double a, double b, double c, std::string roots,
                                       const NumberFormat& format) {
    std::vector<std::string> parts{a > 0 ? "parabole tournée vers le haut"
                                         : "parabole tournée vers le bas"};
    if (!roots.empty()) parts.push_back(std::move(roots));
    // For 2x² - 3x - 2, x = 3 / 4 = 0.75 and y = -2 - 9 / 8 = -3.125. If b * b or a division
    // overflows, the vertex alone is dropped and the other parts stay.
    const double x = -b / (2 * a);
    const double y = c - b * b / (4 * a);
    if (std::isfinite(x) && std::isfinite(y)) parts.push_back("sommet " + pointText(x, y, format));
    return parts;
}

std::vector<std::string> partsOf(const FirstDegreeOutcome& found, const Graph&,
                                 const NumberFormat& format) {
    // A coefficient that was used and equals zero leaves y = b, a flat line. Such a line may have
    // no shownX, and then no solution is announced.
    std::vector<std::string> parts{found.a.used && *found.a.used == 0 ? "droite horizontale"
                                                                      : "droite"};
    if (found.shownX) parts.push_back("solution x = " + shown(*found.shownX, format));
    return parts;
}

std::vector<std::string> partsOf(const SecondDegreeOutcome& found, const Graph&,
                                 const NumberFormat& format) {
    if (!found.a.used || !found.b.used || !found.c.used) return {};
    return parabolaParts(
        *found.a.used, *found.b.used, *found.c.used,
        rootsText(found.roots, "racines", "racine double x", "x\u2081", "x\u2082", format), format);
}

std::vector<std::string> partsOf(const SumProductOutcome& found, const Graph&,
                                 const NumberFormat& format) {
    // The sum and the product become the coefficients of t² - S t + P, whose two roots are x and
    // y. With S = 5 and P = 6, the vertex is at 2.5 and 6 - 25 / 4 = -0.25.
    if (!found.sum.used || !found.product.used) return {};
    return parabolaParts(
        1, -*found.sum.used, *found.product.used,
        rootsText(found.roots, "solutions", "solution double x = y", "x", "y", format), format);
}

std::vector<std::string> partsOf(const LinearSystemOutcome& found, const Graph& graph,
                                 const NumberFormat&) {
    std::vector<std::string> parts;
    // Singular or plural follows the number of curves drawn, not the number of rows in the matrix.
    if (!found.matrix.empty())
        parts.push_back((graph.curves.size() > 1 ? "droites " : "droite ") + rowsText(found));
    if (!graph.points.empty()) parts.push_back("intersection " + graph.points.front().label);
    return parts;
}

template <class Found>
std::vector<std::string> partsOf(const Found&, const Graph&, const NumberFormat&) {
    return {};
}

}  // namespace

GraphWords graphWords(const Outcome& outcome, const Graph& graph, const NumberFormat& format) {
    GraphWords words;
    const std::string what =
        std::visit([&](const auto& found) { return nameOf(found, format); }, outcome.found);
    words.name = what.empty() ? "Graphique" : "Graphique " + what;
    // Without curves there is no view worth stating, so the note is the whole description.
    if (!graph.drawable()) {
        words.description = graph.note;
        return words;
    }
    // The list can be empty, when a number is missing or the outcome type has no overload. The
    // note then goes at the end, because begin() + 1 would lie outside the list.
    std::vector<std::string> parts =
        std::visit([&](const auto& found) { return partsOf(found, graph, format); }, outcome.found);
    // The note says what the curve shows instead of the answer: right after the curve.
    if (!graph.note.empty())
        parts.insert(parts.empty() ? parts.end() : parts.begin() + 1, graph.note);
    // The bounds come last and are added for every drawable graph, so its description is never
    // empty, even when no other part is known.
    const GraphView& view = graph.view;
    parts.push_back("x de " + shown(view.xMin, format) + " à " + shown(view.xMax, format) +
                    ", y de " + shown(view.yMin, format) + " à " + shown(view.yMax, format));
    for (const std::string& part : parts)
        words.description += (words.description.empty() ? "" : SEPARATOR) + part;
    return words;
}

}  // namespace kalimbra

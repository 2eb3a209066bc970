// The graphs of the calculations that solve equations, drawn from the outcome they stated.
#include "graph/graph_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/conversions.h"
#include "graph/record_agreement.h"
#include "graph/scene.h"
#include "graph/system_graph.h"

namespace kalimbra {
namespace {

constexpr std::string_view VERTEX = "sommet";

// Roots closer than this, relative to their place, are drawn as a double root.
constexpr double TOUCHING_ROOTS = 1e-9;

// The number the calculation worked with, when it read one that can be drawn.
std::optional<double> usedNumber(const Reading& reading) {
    if (!reading.used || !std::isfinite(*reading.used)) return std::nullopt;
    return reading.used;
}

// y = a x² + b x + c with its vertex, and guides that show its shape: each side of the vertex
// 1.5 times the half-distance between its roots, real or not, or a fixed width when they touch.
Scene parabolaScene(const Quadratic& q) {
    const double vertexX = -(q.b / q.a) / 2;
    const double vertexY = q.c + (q.b / 2) * vertexX;
    const double halfRoots = std::sqrt(std::abs(vertexY / q.a));
    double reach = 0;
    double height = 0;
    if (halfRoots > TOUCHING_ROOTS * std::abs(vertexX)) {
        // There a·reach² = ±2.25 |vertexY|: the guides rise above the vertex when a > 0.
        reach = 1.5 * halfRoots;
        height = vertexY + (q.a > 0 ? 2.25 : -2.25) * std::abs(vertexY);
    } else {
        reach = std::max(5.0, std::abs(vertexX) / 10);
        height = vertexY + q.a * reach * reach;
    }
    Scene scene;
    scene.parabolas = {{q.a, {vertexX, vertexY}}};
    scene.guides = {{vertexX, vertexY}, {vertexX - reach, height}, {vertexX + reach, height}};
    return scene;
}

MarkedPoint vertexMark(const Scene& scene) {
    return {scene.parabolas.front().vertex, std::string{VERTEX}};
}

// A root on the x axis, labelled with the number as the calculation shows it ("x1 = -0,5").
MarkedPoint rootMark(double root, std::string_view name, const NumberFormat& format) {
    return {{root, 0}, std::string{name} + " = " + toText(root, format)};
}

/// How a quadratic's roots are named, and the note when it has none on the real line.
struct QuadraticWording {
    std::string_view firstName;
    std::string_view secondName;
    std::string_view sameName;  ///< both roots, when they are shown the same
    std::string_view noRealNote;
};

constexpr QuadraticWording SECOND_DEGREE{
    .firstName = "x1", .secondName = "x2", .sameName = "x", .noRealNote = "pas de racine réelle"};

constexpr QuadraticWording SUM_PRODUCT{.firstName = "x",
                                       .secondName = "y",
                                       .sameName = "x = y",
                                       .noRealNote = "pas de solution réelle"};

// The parabola of `q`, its real roots marked, or its vertex when the calculation found none.
std::optional<Graph> quadraticGraph(const Quadratic& q, Ending ending, const QuadraticRoots& roots,
                                    const QuadraticWording& words, const NumberFormat& format) {
    if (ending != Ending::Answered) return std::nullopt;
    Scene scene = parabolaScene(q);
    if (!roots.real) {
        if (noRealRootContradicts(q)) return noteAlone(CONTRADICTED);
        scene.points = {vertexMark(scene)};
        scene.note = std::string{words.noRealNote};
        return drawn(std::move(scene));
    }
    const std::vector<ComputedComplex>& shown = roots.computed;
    if (shown.size() != 2 || std::any_of(shown.begin(), shown.end(), [](const auto& root) {
            return root.imaginary != 0 || !std::isfinite(root.real);
        }))
        return std::nullopt;
    // Two roots shown alike are one mark, as the reader sees one number.
    if (toText(shown[0].real, format) == toText(shown[1].real, format)) {
        scene.points = {rootMark(shown[0].real, words.sameName, format)};
    } else {
        scene.points = {rootMark(shown[0].real, words.firstName, format),
                        rootMark(shown[1].real, words.secondName, format)};
    }
    std::vector<double> xs;
    for (const MarkedPoint& root : scene.points) xs.push_back(root.at.x);
    if (rootsContradict(q, xs)) return noteAlone(CONTRADICTED);
    return drawn(std::move(scene));
}

std::optional<Graph> graphOfFound(Ending ending, const FirstDegreeOutcome& found,
                                  const NumberFormat& format) {
    const auto a = usedNumber(found.a);
    const auto b = usedNumber(found.b);
    if (!a || !b) return std::nullopt;
    const PlaneLine line{*a, -1, -*b};  // y = a x + b
    Scene scene;
    scene.lines = {line};
    scene.guides = {{0, *b}};
    if (ending == Ending::Answered) {
        if (!found.shownX || !std::isfinite(*found.shownX)) return std::nullopt;
        scene.points = {rootMark(*found.shownX, "x", format)};
        if (offLine(scene.points.front().at, line)) return noteAlone(CONTRADICTED);
        return drawn(std::move(scene));
    }
    if (*a != 0 || (ending != Ending::DivisionByZero && ending != Ending::Overflow))
        return std::nullopt;
    // -b / 0 ends the calculation ("Pas de solution !", or nothing when b = 0 too); the line is
    // still known: flat, shown with the origin.
    scene.guides.push_back({0, 0});
    if (*b != 0) scene.note = "pas de solution";
    return drawn(std::move(scene));
}

std::optional<Graph> graphOfFound(Ending ending, const SecondDegreeOutcome& found,
                                  const NumberFormat& format) {
    const auto a = usedNumber(found.a);
    const auto b = usedNumber(found.b);
    const auto c = usedNumber(found.c);
    if (!a || !b || !c || *a == 0) return std::nullopt;
    return quadraticGraph({*a, *b, *c}, ending, found.roots, SECOND_DEGREE, format);
}

std::optional<Graph> graphOfFound(Ending ending, const SumProductOutcome& found,
                                  const NumberFormat& format) {
    const auto s = usedNumber(found.sum);
    const auto p = usedNumber(found.product);
    if (!s || !p) return std::nullopt;
    // t² - S t + P
    return quadraticGraph({1, -*s, *p}, ending, found.roots, SUM_PRODUCT, format);
}

std::optional<Graph> graphOfFound(Ending ending, const LinearSystemOutcome& found,
                                  const NumberFormat& format) {
    return systemGraph(ending, found, format);
}

// Every other calculation has no graph.
template <class Found>
std::optional<Graph> graphOfFound(Ending, const Found&, const NumberFormat&) {
    return std::nullopt;
}

}  // namespace

std::optional<Graph> graphOf(const CalculationRecord& record, const NumberFormat& format) {
    if (!record.outcome) return std::nullopt;
    const Ending ending = record.outcome->ending;
    return std::visit([&](const auto& found) { return graphOfFound(ending, found, format); },
                      record.outcome->found);
}

}  // namespace kalimbra

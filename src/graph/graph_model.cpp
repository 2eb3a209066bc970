// The graphs of the four calculations that solve equations, read back from their records.
#include "graph/graph_model.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/answer_fields.h"
#include "graph/plane_curves.h"
#include "graph/plane_view.h"
#include "graph/record_reading.h"

namespace kalimbra {
namespace {

// The answers are read as each calculation read them; the labels quote its answer message, so
// that they show the numbers exactly as the user read them.

constexpr std::string_view TOO_LARGE_OR_SMALL =
    "Le graphique ne peut pas être tracé utilement : les nombres sont trop grands ou trop "
    "petits.";
constexpr std::string_view VERTEX = "sommet";

// How far a marked point may lie from its curve, as a share of the view.
constexpr double ON_CURVE = 1e-3;
// Roots closer than this, relative to their place, are drawn as a double root.
constexpr double TOUCHING_ROOTS = 1e-9;

/// What to draw, before the view is chosen.
struct Scene {
    std::vector<PlaneLine> lines;
    std::vector<Parabola> parabolas;
    std::vector<MarkedPoint> points;
    std::vector<PlanePoint> guides;  ///< shown too, not marked
    std::string note;
};

GraphView viewOfOrigin() {
    return viewAround({PlanePoint{0, 0}}).value();
}

Graph tooLargeOrSmall() {
    return {.curves = {},
            .points = {},
            .view = viewOfOrigin(),
            .note = std::string{TOO_LARGE_OR_SMALL}};
}

Graph drawn(Scene scene) {
    std::vector<PlanePoint> shown = scene.guides;
    for (const MarkedPoint& point : scene.points) shown.push_back(point.at);
    if (shown.empty()) shown.push_back({0, 0});
    const auto view = viewAround(shown);
    if (!view) return tooLargeOrSmall();

    Graph graph{.curves = {},
                .points = std::move(scene.points),
                .view = *view,
                .note = std::move(scene.note)};
    // Every marked point lies on every curve: a root on its line or parabola, the solution of a
    // system on both lines. Far from it, the numbers have lost too many digits.
    const auto onCurve = [&](const auto& curve) {
        return std::all_of(graph.points.begin(), graph.points.end(), [&](const MarkedPoint& point) {
            return distanceInView(point.at, curve, *view) <= ON_CURVE;
        });
    };
    for (const PlaneLine& line : scene.lines) {
        std::vector<PlanePoint> ends = clipLine(line, *view);
        if (ends.empty() || !onCurve(line)) return tooLargeOrSmall();
        graph.curves.push_back(std::move(ends));
    }
    for (const Parabola& parabola : scene.parabolas) {
        std::vector<std::vector<PlanePoint>> pieces = clipParabola(parabola, *view);
        if (pieces.empty() || !onCurve(parabola)) return tooLargeOrSmall();
        for (auto& piece : pieces) graph.curves.push_back(std::move(piece));
    }
    return graph;
}

// y = a x² + b x + c (a not zero) with its vertex, and guides that show its shape: each side
// of the vertex 1.5 times the half-distance between its roots, real or not, or a fixed width
// when they touch.
Scene parabolaScene(double a, double b, double c) {
    const double vertexX = -(b / a) / 2;
    const double vertexY = c + (b / 2) * vertexX;
    const double halfRoots = std::sqrt(std::abs(vertexY / a));
    double reach = 0;
    double height = 0;
    if (halfRoots > TOUCHING_ROOTS * std::abs(vertexX)) {
        // There a·reach² = ±2.25 |vertexY|: the guides rise above the vertex when a > 0.
        reach = 1.5 * halfRoots;
        height = vertexY + (a > 0 ? 2.25 : -2.25) * std::abs(vertexY);
    } else {
        reach = std::max(5.0, std::abs(vertexX) / 10);
        height = vertexY + a * reach * reach;
    }
    Scene scene;
    scene.parabolas = {{a, {vertexX, vertexY}}};
    scene.guides = {{vertexX, vertexY}, {vertexX - reach, height}, {vertexX + reach, height}};
    return scene;
}

MarkedPoint vertexMark(const Scene& scene) {
    return {scene.parabolas.front().vertex, std::string{VERTEX}};
}

// The two numbers of "<prefix>n1<join>n2", as shown; none unless both are numbers.
std::optional<std::pair<std::string, std::string>> twoNumbers(std::string_view message,
                                                              std::string_view prefix,
                                                              std::string_view join,
                                                              const NumberFormat& format) {
    const auto rest = after(message, prefix);
    if (!rest) return std::nullopt;
    const std::size_t at = rest->find(join);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view first = rest->substr(0, at);
    const std::string_view second = rest->substr(at + join.size());
    if (!numberIn(first, format) || !numberIn(second, format)) return std::nullopt;
    return std::pair{std::string{first}, std::string{second}};
}

MarkedPoint rootMark(const std::string& shown, std::string_view name, const NumberFormat& format) {
    return {{*numberIn(shown, format), 0}, std::string{name} + " = " + shown};
}

std::optional<Graph> firstDegreeGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers =
        answersTo(record, {"Saisissez la valeur de a", "Saisissez la valeur de b"});
    if (!answers) return std::nullopt;
    const auto a = integer16In((*answers)[0], format);
    const auto b = integer16In((*answers)[1], format);
    if (!a || !b) return std::nullopt;
    Scene scene;
    scene.lines = {{static_cast<double>(*a), -1, -static_cast<double>(*b)}};  // y = a x + b
    scene.guides = {{0, static_cast<double>(*b)}};
    if (*a == 0) {
        // -b / 0 ends the calculation ("Pas de solution !", or nothing when b = 0 too); the
        // line is still known: flat, shown with the origin.
        scene.guides.push_back({0, 0});
        return drawn(std::move(scene));
    }
    const std::string message = record.lastMessage();
    const auto root = after(message, "La solution cherchee est  x= ");
    if (!root || !numberIn(*root, format)) return std::nullopt;
    scene.points = {rootMark(std::string{*root}, "x", format)};
    return drawn(std::move(scene));
}

std::optional<Graph> secondDegreeGraph(const CalculationRecord& record,
                                       const NumberFormat& format) {
    const auto answers = answersTo(record, {"Saisissez la valeur de a", "Saisissez la valeur de b",
                                            "Saisissez la valeur de c"});
    if (!answers) return std::nullopt;
    const auto a = numberIn((*answers)[0], format);
    const auto b = numberIn((*answers)[1], format);
    const auto c = numberIn((*answers)[2], format);
    if (!a || !b || !c || *a == 0) return std::nullopt;
    Scene scene = parabolaScene(*a, *b, *c);
    const std::string message = record.lastMessage();
    if (const auto roots =
            twoNumbers(message, "Les solution de votre equations sont X1= ", "et X2= ", format)) {
        if (roots->first == roots->second) {
            scene.points = {rootMark(roots->first, "x", format)};
        } else {
            scene.points = {rootMark(roots->first, "x1", format),
                            rootMark(roots->second, "x2", format)};
        }
        return drawn(std::move(scene));
    }
    if (!after(message, "Les solution dans C sont Z1= ")) return std::nullopt;
    scene.points = {vertexMark(scene)};
    scene.note = "pas de racine réelle";
    return drawn(std::move(scene));
}

std::optional<Graph> sumProductGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers = answersTo(record, {"Saisissez la somme S des deux nombres",
                                            "Saisissez le produit P des deux nombres"});
    if (!answers) return std::nullopt;
    const auto s = numberIn((*answers)[0], format);
    const auto p = numberIn((*answers)[1], format);
    if (!s || !p) return std::nullopt;
    Scene scene = parabolaScene(1, -*s, *p);  // t² - S t + P
    const std::string message = record.lastMessage();
    if (const auto numbers =
            twoNumbers(message, "Les deux nombres cherches sont x= ", " et y= ", format)) {
        if (numbers->first == numbers->second) {
            scene.points = {rootMark(numbers->first, "x = y", format)};
        } else {
            scene.points = {rootMark(numbers->first, "x", format),
                            rootMark(numbers->second, "y", format)};
        }
        return drawn(std::move(scene));
    }
    if (!after(message, "Les deux nombres dans C sont Z1= ")) return std::nullopt;
    scene.points = {vertexMark(scene)};
    scene.note = "pas de solution réelle";
    return drawn(std::move(scene));
}

std::string equationPrompt(int k) {
    return "Equation " + std::to_string(k) +
           " : a x + b y = c. Saisissez a;b;c separes par des points-virgules.";
}

// One line of "x= 0,714285714285714 (5/7)": the value, and the fraction when there is one,
// else the decimal, as shown.
std::optional<std::pair<double, std::string>> systemValue(std::string_view line,
                                                          std::string_view name,
                                                          const NumberFormat& format) {
    const auto rest = after(line, name);
    if (!rest) return std::nullopt;
    const std::size_t space = rest->find(' ');
    const std::string_view decimal = rest->substr(0, space);
    const auto value = numberIn(decimal, format);
    if (!value) return std::nullopt;
    if (space == std::string_view::npos) return std::pair{*value, std::string{decimal}};
    const auto fraction = after(rest->substr(space), " (");
    if (!fraction || fraction->size() < 2 || !fraction->ends_with(')')) return std::nullopt;
    return std::pair{*value, std::string{fraction->substr(0, fraction->size() - 1)}};
}

std::optional<MarkedPoint> systemSolution(std::string_view message, const NumberFormat& format) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = message.find('\n', at);
        lines.push_back(message.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    if (lines.size() != 3 || lines[0] != "La solution du systeme est :") return std::nullopt;
    const auto x = systemValue(lines[1], "x= ", format);
    const auto y = systemValue(lines[2], "y= ", format);
    if (!x || !y) return std::nullopt;
    return MarkedPoint{{x->first, y->first}, "(" + x->second + " ; " + y->second + ")"};
}

// The point of the line nearest the origin, where the view should look for it.
PlanePoint footFromOrigin(const PlaneLine& line) {
    const double scale = std::max(std::abs(line.a), std::abs(line.b));
    const double a = line.a / scale;
    const double b = line.b / scale;
    const double c = line.c / scale;
    const double squared = a * a + b * b;
    return {a * c / squared, b * c / squared};
}

std::optional<Graph> systemGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers = answersTo(record, {equationPrompt(1), equationPrompt(2)});
    if (!answers) return std::nullopt;
    Scene scene;
    for (const std::string& answer : *answers) {
        const std::vector<std::string_view> fields = answerFields(answer);
        if (fields.size() != 3) return std::nullopt;
        double row[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto number = numberIn(fields[i], format);
            if (!number) return std::nullopt;
            row[i] = *number;
        }
        // 0 x + 0 y = c is no line.
        if (row[0] != 0 || row[1] != 0) scene.lines.push_back({row[0], row[1], row[2]});
    }
    const std::string message = record.lastMessage();
    if (const auto solution = systemSolution(message, format)) {
        scene.points = {*solution};
        return drawn(std::move(scene));
    }
    if (message == "Ce systeme n'admet aucune solution !") {
        scene.note = "aucune solution";
    } else if (message == "Ce systeme admet une infinite de solutions !") {
        // Both equations are the same line (or one says 0 = 0): drawn once.
        if (scene.lines.size() > 1) scene.lines.resize(1);
        scene.note = "infinité de solutions";
    } else {
        return std::nullopt;
    }
    for (const PlaneLine& line : scene.lines) scene.guides.push_back(footFromOrigin(line));
    return drawn(std::move(scene));
}

}  // namespace

std::optional<Graph> graphOf(const CalculationRecord& record, const NumberFormat& format) {
    if (record.action == "solveFirstDegree") return firstDegreeGraph(record, format);
    if (record.action == "solveSecondDegree") return secondDegreeGraph(record, format);
    if (record.action == "solveSystem2") return systemGraph(record, format);
    if (record.action == "solveSumProduct") return sumProductGraph(record, format);
    return std::nullopt;
}

}  // namespace kalimbra

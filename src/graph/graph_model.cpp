// The graphs of the calculations that solve equations, read back from their records.
#include "graph/graph_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/record_agreement.h"
#include "graph/record_reading.h"
#include "graph/scene.h"
#include "graph/system_graph.h"

namespace kalimbra {
namespace {

// The answers are read as each calculation read them; the labels quote its answer message, so
// that they show the numbers exactly as the user read them.

constexpr std::string_view VERTEX = "sommet";

// Roots closer than this, relative to their place, are drawn as a double root.
constexpr double TOUCHING_ROOTS = 1e-9;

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

/// The words a quadratic's record is read by: its messages, and the names of its roots.
struct QuadraticWording {
    std::string_view realPrefix;
    std::string_view realJoin;
    std::string_view complexPrefix;
    std::string_view firstName;
    std::string_view secondName;
    std::string_view sameName;  ///< both roots, when they are the same
    std::string_view noRealNote;
};

constexpr QuadraticWording SECOND_DEGREE{.realPrefix = "Les solution de votre equations sont X1= ",
                                         .realJoin = "et X2= ",
                                         .complexPrefix = "Les solution dans C sont Z1= ",
                                         .firstName = "x1",
                                         .secondName = "x2",
                                         .sameName = "x",
                                         .noRealNote = "pas de racine réelle"};

constexpr QuadraticWording SUM_PRODUCT{.realPrefix = "Les deux nombres cherches sont x= ",
                                       .realJoin = " et y= ",
                                       .complexPrefix = "Les deux nombres dans C sont Z1= ",
                                       .firstName = "x",
                                       .secondName = "y",
                                       .sameName = "x = y",
                                       .noRealNote = "pas de solution réelle"};

// The parabola of `q`, its real roots marked, or its vertex when the record found none.
std::optional<Graph> quadraticGraph(const Quadratic& q, const std::string& message,
                                    const QuadraticWording& words, const NumberFormat& format) {
    Scene scene = parabolaScene(q);
    if (const auto roots = twoNumbers(message, words.realPrefix, words.realJoin, format)) {
        if (roots->first == roots->second) {
            scene.points = {rootMark(roots->first, words.sameName, format)};
        } else {
            scene.points = {rootMark(roots->first, words.firstName, format),
                            rootMark(roots->second, words.secondName, format)};
        }
        std::vector<double> xs;
        for (const MarkedPoint& root : scene.points) xs.push_back(root.at.x);
        if (rootsContradict(q, xs)) return noteAlone(CONTRADICTED);
        return drawn(std::move(scene));
    }
    if (!after(message, words.complexPrefix)) return std::nullopt;
    if (noRealRootContradicts(q)) return noteAlone(CONTRADICTED);
    scene.points = {vertexMark(scene)};
    scene.note = std::string{words.noRealNote};
    return drawn(std::move(scene));
}

std::optional<Graph> firstDegreeGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers =
        answersTo(record, {"Saisissez la valeur de a", "Saisissez la valeur de b"});
    if (!answers) return std::nullopt;
    const auto a = integer16In((*answers)[0], format);
    const auto b = integer16In((*answers)[1], format);
    if (!a || !b) return std::nullopt;
    const PlaneLine line{static_cast<double>(*a), -1, -static_cast<double>(*b)};  // y = a x + b
    Scene scene;
    scene.lines = {line};
    scene.guides = {{0, static_cast<double>(*b)}};
    const std::string message = record.lastMessage();
    if (const auto root = after(message, "La solution cherchee est  x= ")) {
        if (!numberIn(*root, format)) return std::nullopt;
        scene.points = {rootMark(std::string{*root}, "x", format)};
        if (offLine(scene.points.front().at, line)) return noteAlone(CONTRADICTED);
        return drawn(std::move(scene));
    }
    if (*a != 0) return std::nullopt;
    // -b / 0 ends the calculation ("Pas de solution !", or nothing when b = 0 too); the line is
    // still known: flat, shown with the origin.
    scene.guides.push_back({0, 0});
    if (*b != 0) scene.note = "pas de solution";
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
    return quadraticGraph({*a, *b, *c}, record.lastMessage(), SECOND_DEGREE, format);
}

std::optional<Graph> sumProductGraph(const CalculationRecord& record, const NumberFormat& format) {
    const auto answers = answersTo(record, {"Saisissez la somme S des deux nombres",
                                            "Saisissez le produit P des deux nombres"});
    if (!answers) return std::nullopt;
    const auto s = numberIn((*answers)[0], format);
    const auto p = numberIn((*answers)[1], format);
    if (!s || !p) return std::nullopt;
    // t² - S t + P
    return quadraticGraph({1, -*s, *p}, record.lastMessage(), SUM_PRODUCT, format);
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

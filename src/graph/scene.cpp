// Choosing the view of a scene and cutting its curves to it.
#include "graph/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graph/plane_view.h"

namespace kalimbra {
namespace {

// How far a marked point may lie from its curve, as a share of the view.
constexpr double ON_CURVE = 1e-3;
// How far across the view a curve must reach to be seen, as a share of it. A curve through a
// point of the view's middle, away from its margins, reaches much further.
constexpr double SEEN = 0.05;

bool seenIn(const std::vector<PlanePoint>& piece, const GraphView& view) {
    const auto [left, right] = std::minmax_element(
        piece.begin(), piece.end(), [](const auto& p, const auto& q) { return p.x < q.x; });
    const auto [low, high] = std::minmax_element(
        piece.begin(), piece.end(), [](const auto& p, const auto& q) { return p.y < q.y; });
    return std::hypot((right->x - left->x) / (view.xMax - view.xMin),
                      (high->y - low->y) / (view.yMax - view.yMin)) >= SEEN;
}

}  // namespace

Graph noteAlone(std::string_view note) {
    return {.curves = {},
            .points = {},
            .view = viewAround({PlanePoint{0, 0}}).value(),
            .note = std::string{note}};
}

std::optional<Graph> drawn(Scene scene) {
    if (scene.lines.empty() && scene.parabolas.empty()) {
        // Marks with no curve to sit on would be a panel with nothing to see.
        if (scene.note.empty()) return std::nullopt;
        return noteAlone(scene.note);
    }
    std::vector<PlanePoint> shown = scene.guides;
    for (const MarkedPoint& point : scene.points) shown.push_back(point.at);
    if (shown.empty()) shown.push_back({0, 0});
    const auto view = viewAround(shown);
    if (!view) return noteAlone(TOO_LARGE_OR_SMALL);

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
        if (ends.empty() || !seenIn(ends, *view) || !onCurve(line))
            return noteAlone(TOO_LARGE_OR_SMALL);
        graph.curves.push_back(std::move(ends));
    }
    for (const Parabola& parabola : scene.parabolas) {
        std::vector<std::vector<PlanePoint>> pieces = clipParabola(parabola, *view);
        const auto seen = [&](const auto& piece) { return seenIn(piece, *view); };
        if (pieces.empty() || !std::all_of(pieces.begin(), pieces.end(), seen) ||
            !onCurve(parabola))
            return noteAlone(TOO_LARGE_OR_SMALL);
        for (auto& piece : pieces) graph.curves.push_back(std::move(piece));
    }
    return graph;
}

}  // namespace kalimbra

// Measures of a drawn graph against its view, shared by the graph tests and the journal fuzzer:
// standard library only, so that the fuzz build can use it without the test framework.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "graph/graph_model.h"

namespace kalimbra::graph_checks {

/// Distance from p to the polyline, the view scaled to a unit square.
inline double distanceToPolyline(const PlanePoint& p, const std::vector<PlanePoint>& line,
                                 const GraphView& view) {
    const auto unit = [&](const PlanePoint& q) {
        return PlanePoint{(q.x - view.xMin) / (view.xMax - view.xMin),
                          (q.y - view.yMin) / (view.yMax - view.yMin)};
    };
    const PlanePoint u = unit(p);
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const PlanePoint a = unit(line[i]);
        const PlanePoint b = unit(line[i + 1]);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 == 0 ? 0
                         : std::clamp(((u.x - a.x) * dx + (u.y - a.y) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(a.x + t * dx - u.x, a.y + t * dy - u.y));
    }
    return nearest;
}

/// p lies on an edge of the view.
inline bool onBorder(const PlanePoint& p, const GraphView& v) {
    const double tolerance = 1e-9;
    const double w = v.xMax - v.xMin;
    const double h = v.yMax - v.yMin;
    return std::abs(p.x - v.xMin) <= tolerance * w || std::abs(p.x - v.xMax) <= tolerance * w ||
           std::abs(p.y - v.yMin) <= tolerance * h || std::abs(p.y - v.yMax) <= tolerance * h;
}

/// How far a polyline reaches across the view, the view scaled to a unit square.
inline double reachInView(const std::vector<PlanePoint>& curve, const GraphView& view) {
    const auto [left, right] = std::minmax_element(
        curve.begin(), curve.end(), [](const auto& p, const auto& q) { return p.x < q.x; });
    const auto [low, high] = std::minmax_element(
        curve.begin(), curve.end(), [](const auto& p, const auto& q) { return p.y < q.y; });
    return std::hypot((right->x - left->x) / (view.xMax - view.xMin),
                      (high->y - low->y) / (view.yMax - view.yMin));
}

}  // namespace kalimbra::graph_checks

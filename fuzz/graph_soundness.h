// What every graph of a record must be, whatever the record holds: the checks the graph tests
// make of every drawing, aborting on the first one broken.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <vector>

#include "graph/graph_model.h"
#include "support/graph_geometry.h"

namespace kalimbra::fuzzing {

using graph_checks::distanceToPolyline;
using graph_checks::onBorder;
using graph_checks::reachInView;

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline bool finite(const PlanePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

inline bool inside(const PlanePoint& p, const GraphView& v) {
    return v.xMin <= p.x && p.x <= v.xMax && v.yMin <= p.y && p.y <= v.yMax;
}

// A finite axis from lo to hi, widened to whole steps of 1, 2 or 5 times a power of ten,
// four to ten of them.
inline bool roundTicks(double lo, double hi, double step) {
    if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi && step > 0 && std::isfinite(step)))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const bool round = std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                       std::abs(mantissa - 5) < 1e-9;
    const double ticks = std::floor(hi / step + 1e-9) - std::ceil(lo / step - 1e-9) + 1;
    return round && ticks >= 4 && ticks <= 10;
}

// Something to see or a note alone; a finite view with round ticks; every curve a polyline
// inside it from border to border, a parabola smooth; every mark inside with a margin and on
// every curve.
inline void requireSoundGraph(const Graph& graph) {
    const GraphView& v = graph.view;
    require(roundTicks(v.xMin, v.xMax, v.xStep) && roundTicks(v.yMin, v.yMax, v.yStep));
    if (!graph.drawable()) {
        require(graph.points.empty() && !graph.note.empty());
        return;
    }
    for (const auto& curve : graph.curves) {
        require(curve.size() >= 2);
        for (const PlanePoint& p : curve) require(finite(p) && inside(p, v));
        require(reachInView(curve, v) >= 0.05);
        require(onBorder(curve.front(), v) && onBorder(curve.back(), v));
        if (curve.size() > 2) {
            require(curve.size() >= 200);
            for (std::size_t i = 0; i + 1 < curve.size(); ++i)
                require(distanceToPolyline(curve[i], {curve[i + 1], curve[i + 1]}, v) <= 0.05);
        }
    }
    const double xMargin = 0.05 * (v.xMax - v.xMin);
    const double yMargin = 0.05 * (v.yMax - v.yMin);
    for (const MarkedPoint& mark : graph.points) {
        require(finite(mark.at));
        require(v.xMin + xMargin <= mark.at.x && mark.at.x <= v.xMax - xMargin &&
                v.yMin + yMargin <= mark.at.y && mark.at.y <= v.yMax - yMargin);
        for (const auto& curve : graph.curves)
            require(distanceToPolyline(mark.at, curve, v) <= 1e-3);
    }
}

}  // namespace kalimbra::fuzzing

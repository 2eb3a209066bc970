// The two curves a graph draws, lines and parabolas, cut to the view and sampled.
#pragma once

#include <vector>

#include "graph/graph_model.h"

namespace kalimbra {

/// The line a x + b y = c; nothing when a = b = 0.
struct PlaneLine {
    double a = 0;
    double b = 0;
    double c = 0;
};

/// The parabola y = a (x - vertex.x)² + vertex.y, a not zero.
struct Parabola {
    double a = 1;
    PlanePoint vertex;
};

/// How many points sample each piece of a parabola.
inline constexpr int PARABOLA_SAMPLES = 241;

// The pieces below lie inside the view: what is computed is clamped to it, so that a rounding
// error at an end can only move that end along the border. Each piece starts and ends on the
// border. Every view within the limits of viewAround is safe; the work is bounded whatever the
// numbers.

/// The segment of `line` inside `view`: its two ends, or nothing when it misses the view.
std::vector<PlanePoint> clipLine(const PlaneLine& line, const GraphView& view);

/// The pieces of `parabola` inside `view`: none, one, or two when its vertex lies beyond the
/// view's top or bottom and both arms come in.
std::vector<std::vector<PlanePoint>> clipParabola(const Parabola& parabola, const GraphView& view);

/// How far `point` lies from the curve, to first order, as a share of the view: 0 on it, 1
/// about the view's size away, infinite when that cannot be told (no line, overflow).
double distanceInView(const PlanePoint& point, const PlaneLine& line, const GraphView& view);
double distanceInView(const PlanePoint& point, const Parabola& parabola, const GraphView& view);

}  // namespace kalimbra

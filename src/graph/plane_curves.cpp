// Lines and parabolas cut to the view before they are sampled.
#include "graph/plane_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace kalimbra {
namespace {

PlanePoint clamped(PlanePoint point, const GraphView& view) {
    return {std::clamp(point.x, view.xMin, view.xMax), std::clamp(point.y, view.yMin, view.yMax)};
}

// The same line with max(|a|, |b|) = 1, so that nothing below overflows; none when a = b = 0
// or when the line lies too far away for a double.
std::optional<PlaneLine> scaled(const PlaneLine& line) {
    const double scale = std::max(std::abs(line.a), std::abs(line.b));
    if (!(scale > 0)) return std::nullopt;
    const PlaneLine result{line.a / scale, line.b / scale, line.c / scale};
    if (!std::isfinite(result.c)) return std::nullopt;
    return result;
}

std::vector<PlanePoint> sampled(const Parabola& parabola, double from, double to,
                                const GraphView& view) {
    std::vector<PlanePoint> points;
    points.reserve(PARABOLA_SAMPLES);
    for (int i = 0; i < PARABOLA_SAMPLES; ++i) {
        const double x =
            i + 1 == PARABOLA_SAMPLES ? to : from + (to - from) * i / (PARABOLA_SAMPLES - 1);
        const double offset = x - parabola.vertex.x;
        points.push_back(clamped({x, parabola.a * offset * offset + parabola.vertex.y}, view));
    }
    return points;
}

// A residual as a share of how much the curve's equation varies across the view; overflow
// counts as far.
double share(double residual, double variation) {
    const double result = std::abs(residual) / variation;
    return std::isnan(result) ? std::numeric_limits<double>::infinity() : result;
}

}  // namespace

// A line is cut by its parameter along it, a parabola by solving where it meets the view's top
// and bottom: no sample is ever taken outside.
std::vector<PlanePoint> clipLine(const PlaneLine& line, const GraphView& view) {
    const auto unit = scaled(line);
    if (!unit) return {};
    const double length = std::hypot(unit->a, unit->b);
    const double a = unit->a / length;
    const double b = unit->b / length;
    const double c = unit->c / length;
    // The foot of the perpendicular from the centre, then along the line (-b, a) both ways.
    const double halfWidth = (view.xMax - view.xMin) / 2;
    const double halfHeight = (view.yMax - view.yMin) / 2;
    const PlanePoint centre{view.xMin + halfWidth, view.yMin + halfHeight};
    const double offset = a * centre.x + b * centre.y - c;
    if (std::abs(offset) > std::hypot(halfWidth, halfHeight)) return {};
    const PlanePoint foot{centre.x - offset * a, centre.y - offset * b};

    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    const auto keepWithin = [&](double start, double direction, double low, double high) {
        if (direction == 0) return low <= start && start <= high;
        const double atLow = (low - start) / direction;
        const double atHigh = (high - start) / direction;
        const double enter = std::min(atLow, atHigh);
        const double leave = std::max(atLow, atHigh);
        from = std::max(from, enter);
        to = std::min(to, leave);
        return true;
    };
    if (!keepWithin(foot.x, -b, view.xMin, view.xMax) ||
        !keepWithin(foot.y, a, view.yMin, view.yMax) || !(from < to))
        return {};
    return {clamped({foot.x - from * b, foot.y + from * a}, view),
            clamped({foot.x - to * b, foot.y + to * a}, view)};
}

std::vector<std::vector<PlanePoint>> clipParabola(const Parabola& parabola, const GraphView& view) {
    // y lies within the view where (x - vertex.x)² lies between these two.
    const double atBottom = (view.yMin - parabola.vertex.y) / parabola.a;
    const double atTop = (view.yMax - parabola.vertex.y) / parabola.a;
    const double nearest = std::min(atBottom, atTop);
    const double farthest = std::max(atBottom, atTop);
    if (!(farthest >= 0)) return {};
    const double inner = std::sqrt(std::max(nearest, 0.0));
    const double outer = std::sqrt(farthest);  // may be infinite: then the view's sides cut

    std::vector<std::pair<double, double>> spans;
    if (inner == 0) {
        spans.emplace_back(parabola.vertex.x - outer, parabola.vertex.x + outer);
    } else {
        spans.emplace_back(parabola.vertex.x - outer, parabola.vertex.x - inner);
        spans.emplace_back(parabola.vertex.x + inner, parabola.vertex.x + outer);
    }
    std::vector<std::vector<PlanePoint>> pieces;
    for (const auto& [from, to] : spans) {
        const double left = std::max(from, view.xMin);
        const double right = std::min(to, view.xMax);
        if (left < right) pieces.push_back(sampled(parabola, left, right, view));
    }
    return pieces;
}

double distanceInView(const PlanePoint& point, const PlaneLine& line, const GraphView& view) {
    const auto unit = scaled(line);
    if (!unit) return std::numeric_limits<double>::infinity();
    const double residual = unit->a * point.x + unit->b * point.y - unit->c;
    return share(residual, std::abs(unit->a) * (view.xMax - view.xMin) +
                               std::abs(unit->b) * (view.yMax - view.yMin));
}

double distanceInView(const PlanePoint& point, const Parabola& parabola, const GraphView& view) {
    const double offset = point.x - parabola.vertex.x;
    const double residual = parabola.a * offset * offset + parabola.vertex.y - point.y;
    const double slope = 2 * parabola.a * offset;
    return share(residual, std::abs(slope) * (view.xMax - view.xMin) + (view.yMax - view.yMin));
}

}  // namespace kalimbra

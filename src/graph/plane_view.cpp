// The view around the points of a graph: margins, the origin nearby, round ticks.
#include "graph/plane_view.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kalimbra {
namespace {

// Points closer than this, relative to their size, are one point: ticks between them would
// need more digits than a label shows.
constexpr double COINCIDENT = 1e-9;
// Around one point the view reaches at least this far, and a tenth of the point's size.
constexpr double LEAST_HALF_WIDTH = 5;
constexpr double MARGIN = 0.15;
constexpr double MOST_INTERVALS = 9;

struct Range {
    double lo;
    double hi;
};

bool withinLimits(const Range& range) {
    return std::isfinite(range.lo) && std::isfinite(range.hi) &&
           std::max(std::abs(range.lo), std::abs(range.hi)) <= LARGEST_SHOWN &&
           range.hi - range.lo >= SMALLEST_SPAN;
}

std::optional<Range> shownRange(Range range) {
    const double size = std::max(std::abs(range.lo), std::abs(range.hi));
    if (!(range.hi - range.lo > COINCIDENT * size)) {
        const double centre = range.lo + (range.hi - range.lo) / 2;
        const double half = std::max(LEAST_HALF_WIDTH, std::abs(centre) / 10);
        range = {centre - half, centre + half};
    }
    const double span = range.hi - range.lo;
    if (range.lo > 0 && range.lo <= span) range.lo = 0;
    if (range.hi < 0 && -range.hi <= span) range.hi = 0;
    const double margin = MARGIN * (range.hi - range.lo);
    range = {range.lo - margin, range.hi + margin};
    if (!withinLimits(range)) return std::nullopt;
    return range;
}

}  // namespace

TickedAxis tickedAxis(double lo, double hi) {
    // From a tenth of the span down a decade (log10 may round across one) upwards: the first
    // candidate gives over 9 intervals, so the one chosen gives more than 3.2, hence 4 or more.
    const int decade = static_cast<int>(std::floor(std::log10((hi - lo) / 10)));
    TickedAxis chosen{lo, hi, 0};
    for (int power = decade - 1; power <= decade + 2; ++power) {
        for (const double mantissa : std::array{1.0, 2.0, 5.0}) {
            const double step = mantissa * std::pow(10.0, power);
            const double below = std::floor(lo / step);
            const double above = std::ceil(hi / step);
            chosen = {below * step, above * step, step};
            if (above - below <= MOST_INTERVALS) return chosen;
        }
    }
    return chosen;
}

std::optional<GraphView> viewAround(const std::vector<PlanePoint>& shown) {
    Range xs{shown.front().x, shown.front().x};
    Range ys{shown.front().y, shown.front().y};
    for (const PlanePoint& point : shown) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
        xs = {std::min(xs.lo, point.x), std::max(xs.hi, point.x)};
        ys = {std::min(ys.lo, point.y), std::max(ys.hi, point.y)};
    }
    const auto x = shownRange(xs);
    const auto y = shownRange(ys);
    if (!x || !y) return std::nullopt;
    const TickedAxis xAxis = tickedAxis(x->lo, x->hi);
    const TickedAxis yAxis = tickedAxis(y->lo, y->hi);
    // Widened to whole steps, the view may just pass the limits.
    if (!withinLimits({xAxis.lo, xAxis.hi}) || !withinLimits({yAxis.lo, yAxis.hi}))
        return std::nullopt;
    return GraphView{.xMin = xAxis.lo,
                     .xMax = xAxis.hi,
                     .yMin = yAxis.lo,
                     .yMax = yAxis.hi,
                     .xStep = xAxis.step,
                     .yStep = yAxis.step};
}

}  // namespace kalimbra

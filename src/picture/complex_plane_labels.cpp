// The placing of labels beside what they name.
#include "picture/complex_plane_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace kalimbra {
namespace {

// Distances from the anchor to the nearest side of the box tried, nearest first, and the turns
// from the preferred direction.
constexpr std::array DISTANCES{5.0, 10.0, 18.0, 30.0, 46.0, 66.0, 92.0, 125.0};
constexpr std::array TURNS{0.0,   30.0,  -30.0,  60.0,  -60.0,  90.0,
                           -90.0, 120.0, -120.0, 150.0, -150.0, 180.0};
// A label keeps this far inside the page's edge.
constexpr double EDGE = 2;
// Where nothing near the anchor fits, the page is searched on this grid.
constexpr double SEARCH_STEP = 4;

bool crosses(const std::vector<PagePoint>& path, const PageBox& box) {
    // Sampled finely enough for strokes of a few units against boxes of more than ten.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const PagePoint a = path[i], b = path[i + 1];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int samples = std::max(1, static_cast<int>(std::min(length, 2000.0) / 2));
        for (int k = 0; k <= samples; ++k) {
            const double t = static_cast<double>(k) / samples;
            if (box.contains({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)})) return true;
        }
    }
    return false;
}

PageBox centredBox(PagePoint centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

void PlaneLabelPlacer::avoid(std::vector<PagePoint> path, double weight) {
    paths_.push_back({std::move(path), weight});
}

bool PlaneLabelPlacer::free(const PageBox& box) const {
    const PageBox inner{page_.left + EDGE, page_.top + EDGE, page_.width - 2 * EDGE,
                        page_.height - 2 * EDGE};
    if (!(box.left >= inner.left && box.top >= inner.top && box.right() <= inner.right() &&
          box.bottom() <= inner.bottom()))
        return false;
    const auto hits = [&](const PageBox& other) { return box.overlaps(other); };
    return std::none_of(taken_.begin(), taken_.end(), hits) &&
           std::none_of(clear_.begin(), clear_.end(), hits);
}

double PlaneLabelPlacer::strokesCrossed(const PageBox& box) const {
    double sum = 0;
    for (const Path& path : paths_)
        if (crosses(path.points, box)) sum += path.weight;
    return sum;
}

double PlaneLabelPlacer::crossings(const PageBox& box) const {
    double sum = strokesCrossed(box);
    // Over a tick's number, the number gives way: better than a label far from its point.
    for (const PageBox& other : soft_)
        if (box.overlaps(other)) sum += 0.1;
    return sum;
}

PageBox PlaneLabelPlacer::place(PagePoint anchor, PagePoint towards, double width, double height) {
    const double length = std::hypot(towards.x, towards.y);
    const double heading = length > 0 ? std::atan2(towards.y, towards.x) : 0;
    std::optional<PageBox> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (std::size_t d = 0; d < DISTANCES.size(); ++d) {
        for (std::size_t t = 0; t < TURNS.size(); ++t) {
            const double angle = heading + TURNS[t] * std::numbers::pi / 180;
            const double ux = std::cos(angle), uy = std::sin(angle);
            // Far enough along the direction for the nearest side to be DISTANCES[d] away.
            const double reach =
                DISTANCES[d] + std::abs(ux) * width / 2 + std::abs(uy) * height / 2;
            const PageBox box =
                centredBox({anchor.x + ux * reach, anchor.y + uy * reach}, width, height);
            if (!free(box)) continue;
            const double cost =
                crossings(box) * 1000 + static_cast<double>(d) * 10 + static_cast<double>(t);
            if (cost < bestCost) {
                bestCost = cost;
                best = box;
            }
        }
    }
    if (!best) {
        // Crowded near the anchor: the free box nearest to it anywhere on the page.
        double nearest = std::numeric_limits<double>::infinity();
        for (double y = page_.top; y + height <= page_.bottom(); y += SEARCH_STEP)
            for (double x = page_.left; x + width <= page_.right(); x += SEARCH_STEP) {
                const PageBox box{x, y, width, height};
                const PagePoint centre = box.centre();
                const double distance = std::hypot(centre.x - anchor.x, centre.y - anchor.y);
                if (distance < nearest && free(box)) {
                    nearest = distance;
                    best = box;
                }
            }
    }
    // A page too full for one more label is beyond any picture drawn here: the page's corner.
    const PageBox chosen = best.value_or(PageBox{page_.left, page_.top, width, height});
    taken_.push_back(chosen);
    return chosen;
}

std::vector<PagePoint> planeArcPath(PagePoint centre, double radius, double startDegrees,
                                    double spanDegrees) {
    std::vector<PagePoint> points;
    const int steps = std::max(1, static_cast<int>(std::abs(spanDegrees) / 3));
    for (int k = 0; k <= steps; ++k) {
        const double degrees = startDegrees + spanDegrees * k / steps;
        const double radians = degrees * std::numbers::pi / 180;
        // Anticlockwise as seen: page y grows downwards.
        points.push_back(
            {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)});
    }
    return points;
}

}  // namespace kalimbra

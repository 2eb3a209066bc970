// Which rectangle of the plane a graph shows, and the round steps of its ticks.
#pragma once

#include <optional>
#include <vector>

#include "graph/graph_model.h"

namespace kalimbra {

/// No view reaches beyond ±LARGEST_SHOWN or spans less than SMALLEST_SPAN: far inside the range
/// of doubles, so that squares and products of shown coordinates stay finite.
inline constexpr double LARGEST_SHOWN = 1e100;
inline constexpr double SMALLEST_SPAN = 1e-100;

/// One axis from lo to hi, widened to the nearest multiples of step.
struct TickedAxis {
    double lo = 0;
    double hi = 0;
    double step = 0;
};

/// The smallest step of 1, 2 or 5 times a power of ten that puts 4 to 10 ticks on the axis
/// from lo to hi (finite, lo < hi) once it is widened to whole steps.
TickedAxis tickedAxis(double lo, double hi);

/// The view that shows every point of `shown` (not empty) with a margin, the origin too when
/// it lies within one span of them; none when its numbers are too large or too small.
std::optional<GraphView> viewAround(const std::vector<PlanePoint>& shown);

}  // namespace kalimbra

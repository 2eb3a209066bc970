// Whether the results an outcome shows agree with the numbers it was worked from. An outcome the
// calculation stated always agrees, however much its rounding moved them; one edited by hand may
// not.
#pragma once

#include <vector>

#include "graph/graph_model.h"
#include "graph/plane_curves.h"

namespace kalimbra {

/// a x² + b x + c, a not zero.
struct Quadratic {
    double a = 1;
    double b = 0;
    double c = 0;
};

// Each says true only when sure: beyond anything the calculation's rounding and the fifteen
// digits it shows can explain. Numbers too large or too small to be sure of never contradict.

/// The real roots shown (one when the two are the same) are not those of `quadratic`.
bool rootsContradict(const Quadratic& quadratic, const std::vector<double>& roots);

/// `quadratic` has two real roots, though the outcome says it has none.
bool noRealRootContradicts(const Quadratic& quadratic);

/// `point` is not on `line`; for a = b = 0, the equation 0 = c does not hold.
bool offLine(const PlanePoint& point, const PlaneLine& line);

/// The two lines cross at one point.
bool linesCross(const PlaneLine& first, const PlaneLine& second);

}  // namespace kalimbra

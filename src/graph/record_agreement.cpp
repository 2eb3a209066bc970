// Residuals weighed against the size of the terms they come from.
#include "graph/record_agreement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kalimbra {
namespace {

// The calculations work in doubles and show fifteen digits: what they show is off by a few
// parts in 10¹⁴ of the terms of the equation at most. Beyond this share, it is not rounding.
constexpr double ROUNDING = 1e-11;
// Beyond these sizes products lose digits or overflow: nothing can be told for sure.
constexpr double SMALLEST_SURE = 1e-150;
constexpr double LARGEST_SURE = 1e150;

bool sureOf(std::initializer_list<double> numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double number) {
        const double size = std::abs(number);
        return number == 0 || (SMALLEST_SURE <= size && size <= LARGEST_SURE);
    });
}

// |residual| is more than rounding can make of terms that add up to `size`.
bool beyondRounding(double residual, double size) {
    return std::isfinite(residual) && std::isfinite(size) && std::abs(residual) > ROUNDING * size;
}

double discriminant(const Quadratic& q) {
    return q.b * q.b - 4 * q.a * q.c;
}

// The size of the terms of the discriminant, which its rounding is a share of.
double discriminantSize(const Quadratic& q) {
    return q.b * q.b + 4 * std::abs(q.a * q.c);
}

}  // namespace

bool rootsContradict(const Quadratic& q, const std::vector<double>& roots) {
    if (!sureOf({q.a, q.b, q.c}) ||
        !std::all_of(roots.begin(), roots.end(), [](double root) { return sureOf({root}); }))
        return false;
    const double d = discriminant(q);
    const double dSize = discriminantSize(q);
    if (beyondRounding(std::min(d, 0.0), dSize)) return true;  // no real root at all
    // Every root is rounded by a share of the largest one, so each is weighed against the
    // terms of the equation at that size.
    const double largest = (std::abs(q.b) + std::sqrt(dSize)) / (2 * std::abs(q.a));
    const double termsSize =
        std::abs(q.a) * largest * largest + std::abs(q.b) * largest + std::abs(q.c);
    for (const double x : roots)
        if (beyondRounding((q.a * x + q.b) * x + q.c, termsSize)) return true;
    if (!beyondRounding(std::max(d, 0.0), dSize)) return false;  // a double root, or as good
    // Two roots apart: one each side of the vertex.
    const double vertex = -q.b / (2 * q.a);
    return roots.size() != 2 || (roots[0] < vertex) == (roots[1] < vertex);
}

bool noRealRootContradicts(const Quadratic& q) {
    return sureOf({q.a, q.b, q.c}) &&
           beyondRounding(std::max(discriminant(q), 0.0), discriminantSize(q));
}

bool offLine(const PlanePoint& point, const PlaneLine& line) {
    if (!sureOf({point.x, point.y, line.a, line.b, line.c})) return false;
    const double ax = line.a * point.x;
    const double by = line.b * point.y;
    return beyondRounding(ax + by - line.c, std::abs(ax) + std::abs(by) + std::abs(line.c));
}

bool linesCross(const PlaneLine& first, const PlaneLine& second) {
    if (!sureOf({first.a, first.b, second.a, second.b})) return false;
    const double ab = first.a * second.b;
    const double ba = first.b * second.a;
    return beyondRounding(ab - ba, std::abs(ab) + std::abs(ba));
}

}  // namespace kalimbra

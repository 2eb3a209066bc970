// The complex plane on a page: one scale for both axes, the origin and the given points in
// view, round ticks with their numbers.
#pragma once

#include <optional>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"
#include "picture/figure.h"

namespace kalimbra {

/// Beyond this size a part is no number a student typed: the picture says so instead.
inline constexpr double LARGEST_PLANE_PART = 1e6;

class ComplexPlane {
  public:
    static constexpr double PAGE_WIDTH = 520;
    static constexpr double PAGE_HEIGHT = 340;

    /// The view holding the origin and every point; none when a part is not finite or beyond
    /// LARGEST_PLANE_PART.
    static std::optional<ComplexPlane> around(const std::vector<ComputedComplex>& points);

    PagePoint at(ComputedComplex z) const;
    PagePoint origin() const { return at({0, 0}); }
    /// Page units per unit, the same on both axes.
    double scale() const { return scale_; }
    /// Where text and shapes may go.
    PageBox page() const { return {0, 0, PAGE_WIDTH, PAGE_HEIGHT}; }

    /// The grid, the axes with their ticks: drawn first, under everything.
    std::vector<Shape> axes() const;
    /// « Re » and « Im » at the axes' ends.
    std::vector<Label> axisNames() const;
    /// The ticks' numbers, 0 once at the origin.
    std::vector<Label> tickNumbers(const NumberFormat& format) const;

  private:
    ComplexPlane(double scale, double centreReal, double centreImaginary, double step);
    std::vector<double> ticks(double lowest, double highest) const;
    PageBox plot() const;

    double scale_;
    double centreReal_;
    double centreImaginary_;
    double step_;
};

}  // namespace kalimbra

// A picture on the complex plane: arrows from the origin, arcs of their arguments, labels placed
// beside them, gathered into a Figure.
#pragma once

#include <string>
#include <vector>

#include "core/number_format.h"
#include "picture/complex_plane.h"
#include "picture/figure.h"

namespace kalimbra {

/// An arrow shorter than this would hide under its own head and dot: it is drawn this long.
inline constexpr double PLANE_SHORTEST_ARROW = 22;
/// The dot at each arrow's tip, where its landmark lies: wider for a bolder arrow, so that a
/// thinner one's dot painted over it at the same place leaves a ring of it in sight.
inline constexpr double PLANE_TIP_RADIUS = 5;
inline double planeTipRadius(double arrowWidth) {
    return arrowWidth + 2.5 > PLANE_TIP_RADIUS ? arrowWidth + 2.5 : PLANE_TIP_RADIUS;
}
inline constexpr double PLANE_LABEL_SIZE = 13;

class PlaneDrawing {
  public:
    explicit PlaneDrawing(ComplexPlane plane) : plane_(plane) {}

    /// z as an arrow from the origin ending in a dot, or a dot at the origin for 0; a landmark
    /// of that name at the tip. Returns the tip. Painted in the order drawn: the boldest first.
    PagePoint arrow(ComputedComplex z, Colour colour, double width, std::string landmark);
    /// Whether an arrow was drawn longer than the scale makes it, to be seen at all.
    bool lengthened() const { return lengthened_; }

    /// An arc around the origin from the real axis, of a radius shrunk where the page is too
    /// small for `wanted`; none for a zero span. Returns the radius.
    double arc(double wanted, double spanDegrees, Colour colour, double width);

    /// A label to be placed beside `anchor`, preferably in the direction `towards`.
    void label(std::string text, Colour colour, bool bold, PagePoint anchor, PagePoint towards);

    /// Everything drawn, in the order it is painted: grid and axes, arcs, arrows, dots, labels.
    Figure finish(const NumberFormat& format, std::string description) const;

  private:
    struct PendingLabel {
        std::string text;
        Colour colour;
        bool bold;
        PagePoint anchor;
        PagePoint towards;
    };
    struct Dot {
        PagePoint centre;
        double radius;
        Colour colour;
        std::string landmark;
    };
    ComplexPlane plane_;
    std::vector<Shape> arcs_;
    std::vector<Segment> arrows_;
    std::vector<Dot> dots_;
    std::vector<PendingLabel> labels_;
    bool lengthened_ = false;
};

/// The direction of z on the page, of length 1 (page y grows downwards); (1, 0) for 0.
PagePoint planeDirection(ComputedComplex z);

}  // namespace kalimbra

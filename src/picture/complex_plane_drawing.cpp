// Arrows, arcs and labels on the complex plane, gathered into a Figure.
#include "picture/complex_plane_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture/complex_plane_labels.h"

namespace kalimbra {
namespace {

constexpr Colour WHITE{255, 255, 255};
// How much a label avoids crossing each kind of stroke: an arrow or an arc it would hide, an axis
// hardly (its white ground breaks the line a little, the line goes on either side).
constexpr double ARROW_WEIGHT = 3;
constexpr double ARC_WEIGHT = 2;
constexpr double AXIS_WEIGHT = 0.03;
// An arc stays this far inside the page, and is never drawn smaller than this.
constexpr double ARC_EDGE = 4;
constexpr double SMALLEST_ARC = 8;

double distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool within(const PageBox& page, const std::vector<PagePoint>& points) {
    const PageBox inner{page.left + ARC_EDGE, page.top + ARC_EDGE, page.width - 2 * ARC_EDGE,
                        page.height - 2 * ARC_EDGE};
    return std::all_of(points.begin(), points.end(),
                       [&](PagePoint point) { return inner.contains(point); });
}

}  // namespace

PagePoint planeDirection(ComputedComplex z) {
    const double length = std::hypot(z.real, z.imaginary);
    if (!(length > 0) || !std::isfinite(length)) return {1, 0};
    return {z.real / length, -z.imaginary / length};
}

PagePoint PlaneDrawing::arrow(ComputedComplex z, Colour colour, double width,
                              std::string landmark) {
    const PagePoint origin = plane_.origin();
    if (z.real == 0 && z.imaginary == 0) {
        dots_.push_back({origin, planeTipRadius(width), colour, std::move(landmark)});
        return origin;
    }
    PagePoint tip = plane_.at(z);
    if (distance(origin, tip) < PLANE_SHORTEST_ARROW) {
        // Too short to see at this scale: drawn longer in its own direction.
        const PagePoint direction = planeDirection(z);
        tip = {origin.x + direction.x * PLANE_SHORTEST_ARROW,
               origin.y + direction.y * PLANE_SHORTEST_ARROW};
        lengthened_ = true;
    }
    arrows_.push_back(Segment{origin, tip, colour, width, false, true});
    dots_.push_back({tip, planeTipRadius(width), colour, std::move(landmark)});
    return tip;
}

double PlaneDrawing::arc(double wanted, double spanDegrees, Colour colour, double width) {
    double radius = wanted;
    const PagePoint origin = plane_.origin();
    while (radius > SMALLEST_ARC &&
           !within(plane_.page(), planeArcPath(origin, radius, 0, spanDegrees)))
        radius = std::max(SMALLEST_ARC, radius * 0.8);
    if (spanDegrees != 0 && std::isfinite(spanDegrees))
        arcs_.push_back(Arc{origin, radius, 0, spanDegrees, colour, width, true});
    return radius;
}

void PlaneDrawing::label(std::string text, Colour colour, bool bold, PagePoint anchor,
                         PagePoint towards) {
    labels_.push_back({std::move(text), colour, bold, anchor, towards});
}

Figure PlaneDrawing::finish(const NumberFormat& format, std::string description) const {
    Figure figure;
    figure.width = ComplexPlane::PAGE_WIDTH;
    figure.height = ComplexPlane::PAGE_HEIGHT;
    figure.description = std::move(description);
    figure.shapes = plane_.axes();

    PlaneLabelPlacer placer(plane_.page());
    for (const Shape& shape : figure.shapes)
        if (const auto* segment = std::get_if<Segment>(&shape); segment && segment->head)
            placer.avoid({segment->from, segment->to}, AXIS_WEIGHT);
    for (const Shape& shape : arcs_) {
        const Arc& drawn = std::get<Arc>(shape);
        placer.avoid(
            planeArcPath(drawn.centre, drawn.radius, drawn.startDegrees, drawn.spanDegrees),
            ARC_WEIGHT);
    }
    for (const Segment& drawn : arrows_) placer.avoid({drawn.from, drawn.to}, ARROW_WEIGHT);
    for (const Dot& dot : dots_)
        placer.keepClear({dot.centre.x - dot.radius - 2, dot.centre.y - dot.radius - 2,
                          2 * dot.radius + 4, 2 * dot.radius + 4});

    std::vector<Label> labels = plane_.axisNames();
    for (const Label& name : labels) placer.take(name.box);
    const std::vector<Label> ticks = plane_.tickNumbers(format);
    for (const Label& tick : ticks) placer.avoid(tick.box);
    for (const PendingLabel& pending : labels_) {
        const double width = labelWidth(pending.text, PLANE_LABEL_SIZE) + 6;
        const double height = PLANE_LABEL_SIZE + 3;
        const PageBox box = placer.place(pending.anchor, pending.towards, width, height);
        labels.push_back(plainLabel(pending.text, box, PLANE_LABEL_SIZE, pending.colour,
                                    Label::Align::Centre, pending.bold));
    }
    // A tick's number gives way to the labels and to the arrows and arcs.
    for (const Label& tick : ticks)
        if (placer.free(tick.box) && placer.strokesCrossed(tick.box) <= AXIS_WEIGHT) {
            placer.take(tick.box);
            labels.push_back(tick);
        }

    figure.shapes.insert(figure.shapes.end(), arcs_.begin(), arcs_.end());
    figure.shapes.insert(figure.shapes.end(), arrows_.begin(), arrows_.end());
    for (const Dot& dot : dots_)
        figure.shapes.push_back(Circle{dot.centre, dot.radius, std::nullopt, dot.colour});
    for (const Dot& dot : dots_) {
        // The colour seen at the tip is that of the last dot painted over it.
        Colour seen = dot.colour;
        for (const Dot& over : dots_)
            if (distance(over.centre, dot.centre) < over.radius) seen = over.colour;
        figure.landmarks.push_back({dot.landmark, dot.centre, seen});
    }
    // Each label on a white ground, so that its text reads whatever it crosses.
    for (Label& label : labels) {
        figure.shapes.push_back(Rectangle{label.box, std::nullopt, WHITE});
        figure.shapes.push_back(std::move(label));
    }
    return figure;
}

}  // namespace kalimbra

// The view of the complex plane and its axes.
#include "picture/complex_plane.h"

#include <algorithm>
#include <cmath>

#include "graph/plane_view.h"
#include "picture/complex_plane_text.h"
#include "working/exact_words.h"

namespace kalimbra {
namespace {

// Room left around the plot for the ticks' numbers, widest on the left where the imaginary
// axis writes them.
constexpr double PLOT_LEFT = 52;
constexpr double PLOT_TOP = 14;
constexpr double PLOT_RIGHT = 14;
constexpr double PLOT_BOTTOM = 24;
// Around the points, a share of the largest span, so that the labels find room beside them.
constexpr double PAD = 0.12;
// Points closer to the origin than this are drawn at it, so that the scale stays finite.
constexpr double SMALLEST_DRAWN_SPAN = 1e-12;
// The axes' arrowheads need this much room clear of ticks.
constexpr double HEAD_ROOM = 14;
constexpr double TICK_SIZE = 11;
constexpr double AXIS_NAME_SIZE = 13;

constexpr Colour GRID{0xE5, 0xE7, 0xEB};
constexpr Colour AXIS{0x40, 0x40, 0x40};
constexpr Colour TICK_TEXT{0x4B, 0x55, 0x63};

bool drawable(double part) {
    return std::isfinite(part) && std::abs(part) <= LARGEST_PLANE_PART;
}

// A box just wide enough for the text, and a little more so that the painter need not shrink it.
double boxWidth(const std::string& text, double size) {
    return labelWidth(text, size) + 4;
}

}  // namespace

ComplexPlane::ComplexPlane(double scale, double centreReal, double centreImaginary, double step)
    : scale_(scale), centreReal_(centreReal), centreImaginary_(centreImaginary), step_(step) {}

std::optional<ComplexPlane> ComplexPlane::around(const std::vector<ComputedComplex>& points) {
    double lowReal = 0, highReal = 0, lowImaginary = 0, highImaginary = 0;
    for (const ComputedComplex& z : points) {
        if (!drawable(z.real) || !drawable(z.imaginary)) return std::nullopt;
        lowReal = std::min(lowReal, z.real);
        highReal = std::max(highReal, z.real);
        lowImaginary = std::min(lowImaginary, z.imaginary);
        highImaginary = std::max(highImaginary, z.imaginary);
    }
    const double largestSpan = std::max(highReal - lowReal, highImaginary - lowImaginary);
    // Every point at the origin, or too near it to tell apart: a unit square around it.
    const double pad = largestSpan > SMALLEST_DRAWN_SPAN ? PAD * largestSpan : 1;
    const double plotWidth = PAGE_WIDTH - PLOT_LEFT - PLOT_RIGHT;
    const double plotHeight = PAGE_HEIGHT - PLOT_TOP - PLOT_BOTTOM;
    const double scale = std::min(plotWidth / (highReal - lowReal + 2 * pad),
                                  plotHeight / (highImaginary - lowImaginary + 2 * pad));
    const double centreReal = (lowReal + highReal) / 2;
    const double centreImaginary = (lowImaginary + highImaginary) / 2;
    const double halfWidth = plotWidth / scale / 2;
    const double step = tickedAxis(centreReal - halfWidth, centreReal + halfWidth).step;
    return ComplexPlane(scale, centreReal, centreImaginary, step);
}

PageBox ComplexPlane::plot() const {
    return {PLOT_LEFT, PLOT_TOP, PAGE_WIDTH - PLOT_LEFT - PLOT_RIGHT,
            PAGE_HEIGHT - PLOT_TOP - PLOT_BOTTOM};
}

PagePoint ComplexPlane::at(ComputedComplex z) const {
    const PagePoint centre = plot().centre();
    return {centre.x + (z.real - centreReal_) * scale_,
            centre.y - (z.imaginary - centreImaginary_) * scale_};
}

// The multiples of the step between two page positions along an axis, as numbers of the plane.
std::vector<double> ComplexPlane::ticks(double lowest, double highest) const {
    std::vector<double> found;
    for (double k = std::ceil(lowest / step_); k * step_ <= highest; ++k)
        found.push_back(k * step_);
    return found;
}

std::vector<Shape> ComplexPlane::axes() const {
    const PageBox box = plot();
    const PagePoint zero = origin();
    const double lowReal = (box.left - zero.x) / scale_;
    const double highReal = (box.right() - HEAD_ROOM - zero.x) / scale_;
    const double lowImaginary = (zero.y - box.bottom()) / scale_;
    const double highImaginary = (zero.y - box.top - HEAD_ROOM) / scale_;
    std::vector<Shape> shapes;
    for (const double real : ticks(lowReal, highReal)) {
        const double x = at({real, 0}).x;
        shapes.push_back(Segment{{x, box.top}, {x, box.bottom()}, GRID, 1});
    }
    for (const double imaginary : ticks(lowImaginary, highImaginary)) {
        const double y = at({0, imaginary}).y;
        shapes.push_back(Segment{{box.left, y}, {box.right(), y}, GRID, 1});
    }
    shapes.push_back(Segment{{box.left, zero.y}, {box.right(), zero.y}, AXIS, 1.5, false, true});
    shapes.push_back(Segment{{zero.x, box.bottom()}, {zero.x, box.top}, AXIS, 1.5, false, true});
    for (const double real : ticks(lowReal, highReal)) {
        const double x = at({real, 0}).x;
        if (real != 0) shapes.push_back(Segment{{x, zero.y - 3.5}, {x, zero.y + 3.5}, AXIS, 1.5});
    }
    for (const double imaginary : ticks(lowImaginary, highImaginary)) {
        const double y = at({0, imaginary}).y;
        if (imaginary != 0)
            shapes.push_back(Segment{{zero.x - 3.5, y}, {zero.x + 3.5, y}, AXIS, 1.5});
    }
    return shapes;
}

std::vector<Label> ComplexPlane::axisNames() const {
    const PageBox box = plot();
    const PagePoint zero = origin();
    const double height = AXIS_NAME_SIZE + 2;
    const double realWidth = boxWidth("Re", AXIS_NAME_SIZE);
    const double imaginaryWidth = boxWidth("Im", AXIS_NAME_SIZE);
    return {plainLabel("Re", {box.right() - realWidth, zero.y - 4 - height, realWidth, height},
                       AXIS_NAME_SIZE, AXIS),
            plainLabel("Im", {zero.x + 6, box.top, imaginaryWidth, height}, AXIS_NAME_SIZE, AXIS)};
}

std::vector<Label> ComplexPlane::tickNumbers(const NumberFormat& format) const {
    const PageBox box = plot();
    const PagePoint zero = origin();
    const double height = TICK_SIZE + 2;
    std::vector<Label> labels;
    const std::string zeroText = "0";
    const double zeroWidth = boxWidth(zeroText, TICK_SIZE);
    labels.push_back(plainLabel(zeroText, {zero.x - 4 - zeroWidth, zero.y + 4, zeroWidth, height},
                                TICK_SIZE, TICK_TEXT, Label::Align::End));
    for (const double real :
         ticks((box.left - zero.x) / scale_, (box.right() - HEAD_ROOM - zero.x) / scale_)) {
        if (real == 0) continue;
        const std::string text = shownText(real, format);
        const double width = boxWidth(text, TICK_SIZE);
        labels.push_back(plainLabel(text, {at({real, 0}).x - width / 2, zero.y + 5, width, height},
                                    TICK_SIZE, TICK_TEXT));
    }
    for (const double imaginary :
         ticks((zero.y - box.bottom()) / scale_, (zero.y - box.top - HEAD_ROOM) / scale_)) {
        if (imaginary == 0) continue;
        const std::string text = shownText(imaginary, format);
        const double width = boxWidth(text, TICK_SIZE);
        labels.push_back(
            plainLabel(text, {zero.x - 6 - width, at({0, imaginary}).y - height / 2, width, height},
                       TICK_SIZE, TICK_TEXT, Label::Align::End));
    }
    return labels;
}

}  // namespace kalimbra

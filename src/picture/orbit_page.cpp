// The page of a satellite's picture: labels, arrows and numbers as written.
#include "picture/orbit_page.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/conversions.h"

namespace kalimbra::orbit {

namespace {

// A box a little larger than the text needs, so that the text never touches its neighbours.
constexpr double LABEL_PADDING = 2;

}  // namespace

PagePoint onCircle(PagePoint centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Page y grows downwards: anticlockwise as seen goes up the page.
    return {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)};
}

Label labelAt(std::string text, PagePoint topLeft, double size) {
    const double width = labelWidth(text, size) + LABEL_PADDING;
    return plainLabel(std::move(text), {topLeft.x, topLeft.y, width, size + LABEL_PADDING}, size,
                      INK, Label::Align::Start);
}

Label labelCentredOn(std::string text, PagePoint centre, double size) {
    Label label = labelAt(std::move(text), {0, 0}, size);
    label.box.left = centre.x - label.box.width / 2;
    label.box.top = centre.y - label.box.height / 2;
    label.align = Label::Align::Centre;
    return label;
}

void addArrow(Figure& figure, PagePoint from, PagePoint to, Colour colour, bool landmarked) {
    figure.shapes.push_back(Segment{from, to, colour, ARROW_WIDTH, false, true});
    if (!landmarked) return;
    // A little back from the tip, on the shaft's line: inside the head however it is drawn.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double back = length > 0 ? ARROW_WIDTH / length : 0;
    const PagePoint inside{to.x + (from.x - to.x) * back, to.y + (from.y - to.y) * back};
    figure.landmarks.push_back({"arrow tip", inside, colour});
}

}  // namespace kalimbra::orbit

// The shapes of a picture painted in page units: the painter's transform takes the page to the
// widget, so strokes grow and shrink with the page.
#pragma once

#include <QPainter>

#include "picture/figure.h"

namespace kalimbra {

/// The length of an arrowhead on a stroke of `width`, from its base to its tip at the arrow's end;
/// its base is ARROWHEAD_SPREAD of that length on either side of the stroke.
double arrowheadLength(double width);
inline constexpr double ARROWHEAD_SPREAD = 0.4;

void paintShape(QPainter& painter, const Segment& segment);
void paintShape(QPainter& painter, const Circle& circle);
void paintShape(QPainter& painter, const Arc& arc);
void paintShape(QPainter& painter, const Rectangle& rectangle);

}  // namespace kalimbra

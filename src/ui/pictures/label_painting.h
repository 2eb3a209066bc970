// The labels of a picture, written in the widget's own units so that their font has the pixel
// size of the page's text at the page's scale.
#pragma once

#include <QPainter>
#include <QTransform>

#include "picture/figure.h"

namespace kalimbra {

/// The share of a label's font that writes its subscripts and superscripts.
inline constexpr double SCRIPT_SHARE = 0.7;

/// Writes `label` in its box, taken to the widget by `pageToWidget` (a scaling by `scale` and a
/// move); the painter draws in the widget's units.
void paintLabel(QPainter& painter, const Label& label, const QTransform& pageToWidget,
                double scale);

}  // namespace kalimbra

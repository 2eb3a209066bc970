// Lengths of the window tables: twips, 15 to a pixel at 96 dpi.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

#include "window/window_table.h"

namespace kalimbra {

inline constexpr double TWIPS_PER_INCH = 1440.0;
/// The scale the tables were drawn at: a screen at 100 %, where a pixel is 15 twips.
inline constexpr double DESIGN_DPI = 96.0;

/// Pixels for a twips length on a screen of the given logical dpi.
inline int twipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / TWIPS_PER_INCH));
}

inline QRect twipsToPixels(const TwipsRect& rect, double logicalDpi) {
    return {twipsToPixels(rect.left, logicalDpi), twipsToPixels(rect.top, logicalDpi),
            twipsToPixels(rect.width, logicalDpi), twipsToPixels(rect.height, logicalDpi)};
}

inline QSize twipsToPixels(int widthTwips, int heightTwips, double logicalDpi) {
    return {twipsToPixels(widthTwips, logicalDpi), twipsToPixels(heightTwips, logicalDpi)};
}

}  // namespace kalimbra

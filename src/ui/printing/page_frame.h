// The page of a printed journal: A4 portrait with 20 mm margins unless the print dialog chose
// another paper, the body where the pieces go and the band of the page number under it.
#pragma once

#include <QPagedPaintDevice>
#include <QRectF>

namespace kalimbra {

/// Distances on one device, in its own units (pixels at its resolution), measured from the top
/// left of its printable area.
struct PageFrame {
    QRectF body;                  ///< where the pieces go
    QRectF footer;                ///< where « page n / N » goes
    double gap = 0;               ///< between two calculations
    double spaceAfter = 0;        ///< under each line
    double indent = 0;            ///< of the lines of a worked solution
    double pictureMaxHeight = 0;  ///< a picture as wide as the body, at most this high
};

/// Sets `device` to A4 portrait with the margins of a printed journal.
void setA4Portrait(QPagedPaintDevice& device);

/// The frame of the pages of `device` as it is set now, with a footer `footerLineHeight` high.
PageFrame pageFrameOf(const QPagedPaintDevice& device, double footerLineHeight);

/// `millimetres` in the units of a device of `dotsPerInch`.
double fromMillimetres(double millimetres, int dotsPerInch);

}  // namespace kalimbra

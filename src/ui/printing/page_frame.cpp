// The page of a printed journal.
#include "ui/printing/page_frame.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>

namespace kalimbra {

namespace {

// The margin goes to QPageLayout in millimetres; the other distances pass through
// fromMillimetres() for the device's resolution.
constexpr double MARGIN_MM = 20;
constexpr double GAP_MM = 8;
constexpr double SPACE_AFTER_MM = 1.2;
constexpr double INDENT_MM = 6;
constexpr double PICTURE_MAX_HEIGHT_MM = 90;

}  // namespace

// An inch is 25.4 mm, so 8 mm at 300 dots per inch gives about 94.5 units.
double fromMillimetres(double millimetres, int dotsPerInch) {
    return millimetres * dotsPerInch / 25.4;
}

void setA4Portrait(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM),
                                     QPageLayout::Millimeter));
}

// Reads the size and resolution the device has now, so the paper must be set before this call.
PageFrame pageFrameOf(const QPagedPaintDevice& device, double footerLineHeight) {
    const int dpi = std::max(device.logicalDpiY(), 1);
    const double width = device.width();
    const double height = device.height();
    // The number sits a line under the body, on the last line of the printable area.
    const double footerBand = std::min(2 * footerLineHeight, height / 4);
    PageFrame frame;
    // With a height of 3000 and a footer line of 50, the body ends at 2900 and the footer fills
    // 2950 to 3000.
    frame.body = QRectF(0, 0, width, std::max(height - footerBand, 1.0));
    frame.footer = QRectF(0, height - footerLineHeight, width, footerLineHeight);
    frame.gap = fromMillimetres(GAP_MM, dpi);
    frame.spaceAfter = fromMillimetres(SPACE_AFTER_MM, dpi);
    // The cap leaves indented text at least three quarters of the width on narrow paper.
    frame.indent = std::min(fromMillimetres(INDENT_MM, dpi), width / 4);
    frame.pictureMaxHeight =
        std::min(fromMillimetres(PICTURE_MAX_HEIGHT_MM, dpi), frame.body.height());
    return frame;
}

}  // namespace kalimbra

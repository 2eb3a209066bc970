// Each piece at the place pagination gave it; one taller than a page is shrunk onto its own.
#include "ui/printing/handout_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "printout/pagination.h"
#include "ui/printing/handout_pieces.h"
#include "ui/printing/page_frame.h"

namespace kalimbra {

namespace {

// Prints a job by measuring first and painting afterwards. The page frame depends on the footer
// font's height on this device, the layout on the frame, and pagination on the heights of the
// laid-out pieces, so these steps keep their order. Each page then gets the pieces whose place
// names it, followed by its footer.
void paintPiece(QPainter& painter, const LaidOutPiece& piece, double top, double pageHeight) {
    if (piece.piece.height <= pageHeight) {
        piece.paint(painter, top);
        return;
    }
    // A piece 1500 high on a page 1000 high is scaled by 2/3 both ways, so it also becomes
    // narrower. It is painted at 0 because the translation has already moved the origin to its
    // top.
    const double scale = pageHeight / piece.piece.height;
    painter.save();
    painter.translate(0, top);
    painter.scale(scale, scale);
    piece.paint(painter, 0);
    painter.restore();
}

void paintFooter(QPainter& painter, const PageFrame& frame, const QFont& font, int page,
                 int pages) {
    painter.save();
    painter.setFont(font);
    painter.drawText(frame.footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QString::fromStdString(pageLabel(page, pages)));
    painter.restore();
}

}  // namespace

bool paintHandout(const PrintJob& job, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const HandoutFonts fonts = handoutFonts();
    const PageFrame frame = pageFrameOf(device, QFontMetricsF(fonts.footer, &device).height());
    const std::vector<LaidOutPiece> pieces = layOutHandout(job, frame, fonts, &device);
    std::vector<PrintPiece> measured;
    measured.reserve(pieces.size());
    for (const LaidOutPiece& piece : pieces) measured.push_back(piece.piece);
    const std::vector<PiecePlace> places = paginate(measured, frame.body.height(), frame.gap);
    // At least one page is painted, so even a job without pieces gets its footer.
    const int pages = std::max(pageCount(places), 1);
    const std::size_t placed = std::min(places.size(), pieces.size());
    painter.setPen(Qt::black);
    for (int page = 0; page < pages; ++page) {
        // The device is already on its first page once painting has begun; a new page is asked for
        // only between pages.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (std::size_t i = 0; i < placed; ++i)
            if (places[i].page == page)
                paintPiece(painter, pieces[i], places[i].top, frame.body.height());
        paintFooter(painter, frame, fonts.footer, page + 1, pages);
    }
    return painter.end();
}

}  // namespace kalimbra

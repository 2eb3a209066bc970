// A label's runs one after the other on a baseline centred in its box: the font as large as the
// label asks, smaller only when the text measured is wider than the box.
#include "ui/pictures/label_painting.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kalimbra {

namespace {

struct Piece {
    QString text;
    QFont font;
    double rise = 0;  ///< how far above the baseline, in shares of the label's font
    double width = 0;
};

QFont fontOf(const QFont& base, int pixelSize, bool bold) {
    QFont font = base;
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    return font;
}

double riseOf(TextRun::Position position) {
    switch (position) {
        case TextRun::Position::Subscript:
            return -0.15;
        case TextRun::Position::Superscript:
            return 0.33;
        case TextRun::Position::Normal:
            break;
    }
    return 0;
}

std::vector<Piece> piecesOf(const Label& label, const QFont& base, int pixelSize,
                            const QPaintDevice* device) {
    std::vector<Piece> pieces;
    for (const TextRun& run : label.runs) {
        if (run.text.empty()) continue;
        Piece piece;
        piece.text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
        const bool script = run.position != TextRun::Position::Normal;
        piece.font = fontOf(
            base, script ? static_cast<int>(std::lround(pixelSize * SCRIPT_SHARE)) : pixelSize,
            label.bold);
        piece.rise = riseOf(run.position);
        piece.width = QFontMetricsF(piece.font, device).horizontalAdvance(piece.text);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

double widthOf(const std::vector<Piece>& pieces) {
    double width = 0;
    for (const Piece& piece : pieces) width += piece.width;
    return width;
}

}  // namespace

void paintLabel(QPainter& painter, const Label& label, const QTransform& pageToWidget,
                double scale) {
    const QRectF box = pageToWidget.mapRect(
        QRectF(label.box.left, label.box.top, label.box.width, label.box.height));
    const double wanted = label.size * scale;
    if (!std::isfinite(wanted) || !(wanted > 0) || !box.isValid()) return;
    const QFont base = painter.font();
    const QPaintDevice* device = painter.device();
    // Text larger than the widget could ever hold is not worth measuring.
    int pixelSize = static_cast<int>(std::lround(std::clamp(wanted, 1.0, 4096.0)));
    std::vector<Piece> pieces = piecesOf(label, base, pixelSize, device);
    double width = widthOf(pieces);
    // Font widths do not shrink in proportion to the font: each step is measured again.
    while (width > box.width() && pixelSize > 1) {
        const int proportional = static_cast<int>(std::floor(pixelSize * box.width() / width));
        pixelSize = std::clamp(proportional, 1, pixelSize - 1);
        pieces = piecesOf(label, base, pixelSize, device);
        width = widthOf(pieces);
    }

    double x = box.left();
    if (label.align == Label::Align::Centre) x += (box.width() - width) / 2;
    if (label.align == Label::Align::End) x = box.right() - width;
    // Capitals and figures centred in the box, whatever hangs below the line.
    const double capHeight = QFontMetricsF(fontOf(base, pixelSize, label.bold), device).capHeight();
    const double baseline = box.center().y() + capHeight / 2;
    painter.setPen(QColor(label.colour.red, label.colour.green, label.colour.blue));
    for (const Piece& piece : pieces) {
        painter.setFont(piece.font);
        painter.drawText(QPointF(x, baseline - piece.rise * pixelSize), piece.text);
        x += piece.width;
    }
    painter.setFont(base);
}

}  // namespace kalimbra

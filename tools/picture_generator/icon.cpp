// Application icon: a yellow smiling face, pixel-exact in 16 colours at the small sizes and
// smoothly drawn at the large ones.

#include <QPainter>
#include <QPainterPath>

#include "pictures.h"

namespace picgen {
namespace {

// Fixed 16-entry colour table. Entry 0 is fully transparent; the spare entries
// keep room for later touch-ups without changing the table.
QList<QRgb> iconPalette() {
    return {
        qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),      qRgb(255, 255, 255), qRgb(64, 64, 64),
        qRgb(128, 128, 128), qRgb(255, 230, 40), qRgb(255, 242, 140), qRgb(215, 175, 0),
        qRgb(150, 115, 0),   qRgb(85, 65, 0),    qRgb(220, 20, 20),   qRgb(130, 10, 10),
        qRgb(255, 130, 100), qRgb(190, 110, 30), qRgb(240, 130, 20),  qRgb(40, 30, 0),
    };
}

// Palette indices used while painting; the big image holds these exact colours.
constexpr int kTransparent = 0;
constexpr int kBlack = 1;
constexpr int kYellow = 5;
constexpr int kLightYellow = 6;
constexpr int kRed = 10;
// Up to this size the icon is pixel art in the palette above.
constexpr int kLargestPaletteIcon = 32;

// Proportions on a 100 x 100 design grid. The 16-pixel icon needs slimmer
// lines, a narrower mouth and eyes centred on pixel columns so the features
// stay distinct from the outline.
struct FaceStyle {
    double radius;
    double outline;
    double eyeSpacing;  // distance of each eye from the middle
    double eyeWidth;
    double eyeHeight;
    double mouthHalfWidth;
    double mouthLine;
    bool highlight;
    // Share of a pixel that must be black for it to become black.
    double blackShare;
};

FaceStyle styleFor(int size) {
    if (size <= 16) {
        return {45.0, 6.0, 15.625, 5.0, 10.0, 22.0, 5.0, false, 0.42};
    }
    return {44.0, 7.0, 15.0, 7.0, 10.0, 26.0, 6.0, true, 0.5};
}

// Draws the face on the design grid scaled to `pixels`. Without antialiasing
// every pixel is exactly one palette colour, ready to be classified.
QImage paintFace(int pixels, const FaceStyle& style, const QList<QRgb>& palette,
                 bool antialiased = false) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    p.scale(pixels / 100.0, pixels / 100.0);

    p.setPen(QPen(QColor::fromRgba(palette[kBlack]), style.outline));
    p.setBrush(QColor::fromRgba(palette[kYellow]));
    p.drawEllipse(QPointF(50, 50), style.radius, style.radius);

    // Small highlight on the upper left gives the face some volume.
    p.setPen(Qt::NoPen);
    if (style.highlight) {
        p.setBrush(QColor::fromRgba(palette[kLightYellow]));
        p.drawEllipse(QPointF(30, 24), 11, 7);
    }

    p.setBrush(QColor::fromRgba(palette[kBlack]));
    p.drawEllipse(QPointF(50 - style.eyeSpacing, 36), style.eyeWidth, style.eyeHeight);
    p.drawEllipse(QPointF(50 + style.eyeSpacing, 36), style.eyeWidth, style.eyeHeight);

    // Open smile: a slightly curved top edge and a deep lower arc.
    const double left = 50.0 - style.mouthHalfWidth;
    const double right = 50.0 + style.mouthHalfWidth;
    QPainterPath mouth;
    mouth.moveTo(left, 58);
    mouth.quadTo(50, 61, right, 58);
    mouth.cubicTo(right - 4, 88, left + 4, 88, left, 58);
    p.setPen(QPen(QColor::fromRgba(palette[kBlack]), style.mouthLine, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(QColor::fromRgba(palette[kRed]));
    p.drawPath(mouth);
    p.end();
    return image;
}

// Picks one palette entry for a block of the big image. Black may win with
// less than half the block so thin outlines and eyes survive at 16 pixels.
int classifyBlock(const QImage& large, const QList<QRgb>& palette, double blackShare, int x0,
                  int y0, int block) {
    QList<int> counts(palette.size(), 0);
    for (int y = y0; y < y0 + block; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(large.constScanLine(y));
        for (int x = x0; x < x0 + block; ++x) {
            const QRgb c = line[x];
            const int index = qAlpha(c) < 128 ? kTransparent : int(palette.indexOf(c));
            ++counts[index < 0 ? kBlack : index];
        }
    }
    if (counts[kBlack] >= blackShare * block * block) {
        return kBlack;
    }
    int best = kTransparent;
    for (int i = 0; i < counts.size(); ++i) {
        if (counts[i] > counts[best]) {
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage drawIcon(int size) {
    const QList<QRgb> palette = iconPalette();
    if (size > kLargestPaletteIcon) {
        // Enough pixels for smooth edges: painted straight at its size, antialiased.
        return paintFace(size, styleFor(size), palette, true);
    }
    // Painting large and classifying each block gives crisp pixel-art edges.
    constexpr int kOversample = 8;
    const FaceStyle style = styleFor(size);
    const QImage large = paintFace(size * kOversample, style, palette);

    QImage indexed(size, size, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < size; ++y) {
        uchar* target = indexed.scanLine(y);
        for (int x = 0; x < size; ++x) {
            target[x] = static_cast<uchar>(classifyBlock(
                large, palette, style.blackShare, x * kOversample, y * kOversample, kOversample));
        }
    }
    return indexed;
}

}  // namespace picgen

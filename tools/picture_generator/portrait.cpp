// Stylised head-and-shoulders figure in flat colours before a big pale moon, in an evening
// sky that runs from night at the top to a light glow at the bottom: a friendly placeholder
// portrait, deliberately not a likeness of anyone.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures.h"
#include "procedural.h"

namespace picgen {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The right side and the bottom are covered by labels, so the figure sits left.
constexpr double kFigureX = 150.0;
// The window's texts: the yellow (or, in the small hours, red) greeting and the cyan date
// stand on the night at the top right, down to y = 129; the blue introduction on the light
// glow from y = 280. The sky turns between the two.
constexpr double kNightEnd = 70.0;
constexpr double kGlowStart = 265.0;

void paintBackground(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(8, 10, 30));
    sky.setColorAt(kNightEnd / kHeight, QColor(12, 14, 40));
    sky.setColorAt(135.0 / kHeight, QColor(62, 54, 112));
    sky.setColorAt(200.0 / kHeight, QColor(196, 128, 156));
    sky.setColorAt(kGlowStart / kHeight, QColor(255, 212, 180));
    sky.setColorAt(1.0, QColor(255, 238, 214));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    // A few small stars in the night part.
    Rng rng(0x2A40ULL);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        const QPointF star(rng.range(0, kWidth), rng.range(0, 105));
        const double radius = rng.range(0.6, 1.3);
        p.setBrush(QColor(255, 250, 225, static_cast<int>(rng.range(120, 230))));
        p.drawEllipse(star, radius, radius);
    }

    // The moon rises behind the head, well left of the date.
    const QPointF moon(kFigureX - 42, 118);
    constexpr double kMoonRadius = 80.0;
    QRadialGradient glow(moon, kMoonRadius * 1.18);
    glow.setColorAt(0.0, QColor(255, 246, 220, 0));
    glow.setColorAt(0.82, QColor(255, 246, 220, 0));
    glow.setColorAt(0.85, QColor(255, 246, 220, 60));
    glow.setColorAt(1.0, QColor(255, 246, 220, 0));
    p.setBrush(glow);
    p.drawEllipse(moon, kMoonRadius * 1.18, kMoonRadius * 1.18);
    QRadialGradient disc(QPointF(moon.x() - 20, moon.y() - 25), kMoonRadius * 1.35);
    disc.setColorAt(0.0, QColor(255, 250, 232));
    disc.setColorAt(1.0, QColor(232, 222, 202));
    p.setBrush(disc);
    p.drawEllipse(moon, kMoonRadius, kMoonRadius);
    // A few faint grey seas on its face.
    p.setBrush(QColor(200, 190, 176, 90));
    p.drawEllipse(QPointF(moon.x() - 34, moon.y() - 18), 18, 14);
    p.drawEllipse(QPointF(moon.x() - 8, moon.y() - 46), 13, 10);
    p.drawEllipse(QPointF(moon.x() - 46, moon.y() + 22), 11, 15);

    // Soft translucent discs give the glow at the bottom some depth.
    for (int i = 0; i < 12; ++i) {
        const QPointF centre(rng.range(0, kWidth), rng.range(kGlowStart + 40, kHeight));
        const double radius = rng.range(25, 75);
        QRadialGradient bokeh(centre, radius);
        bokeh.setColorAt(0.0, QColor(255, 255, 255, 70));
        bokeh.setColorAt(0.8, QColor(255, 255, 255, 35));
        bokeh.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(bokeh);
        p.drawEllipse(centre, radius, radius);
    }
}

void paintShoulders(QPainter& p) {
    QPainterPath body;
    body.moveTo(kFigureX - 175, kHeight);
    body.cubicTo(kFigureX - 170, 330, kFigureX - 120, 292, kFigureX - 40, 282);
    body.lineTo(kFigureX + 40, 282);
    body.cubicTo(kFigureX + 120, 292, kFigureX + 170, 330, kFigureX + 175, kHeight);
    body.closeSubpath();
    // A light jumper: the introduction runs across it.
    p.setBrush(QColor(172, 200, 240));
    p.drawPath(body);

    // Open collar showing a lighter shirt.
    QPainterPath collar;
    collar.moveTo(kFigureX - 40, 282);
    collar.lineTo(kFigureX, 340);
    collar.lineTo(kFigureX + 40, 282);
    collar.closeSubpath();
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(collar);
}

void paintHead(QPainter& p) {
    const QColor skin(74, 90, 150);
    // Neck, then the head on top of it.
    p.setBrush(skin.darker(115));
    p.drawRoundedRect(QRectF(kFigureX - 26, 215, 52, 75), 18, 18);
    p.setBrush(skin);
    p.drawEllipse(QPointF(kFigureX, 165), 66, 78);
    p.drawEllipse(QPointF(kFigureX - 66, 172), 12, 18);
    p.drawEllipse(QPointF(kFigureX + 66, 172), 12, 18);

    // Rounded hair cap over the top of the head.
    QPainterPath hair;
    hair.moveTo(kFigureX - 70, 160);
    hair.cubicTo(kFigureX - 78, 70, kFigureX + 78, 70, kFigureX + 70, 160);
    hair.cubicTo(kFigureX + 55, 118, kFigureX - 10, 108, kFigureX - 70, 160);
    p.setBrush(QColor(38, 44, 84));
    p.drawPath(hair);
}

void paintExpression(QPainter& p) {
    const QColor line(255, 232, 196);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 5.0, Qt::SolidLine, Qt::RoundCap));
    // Closed, smiling eyes.
    QPainterPath eyes;
    eyes.moveTo(kFigureX - 36, 170);
    eyes.quadTo(kFigureX - 24, 158, kFigureX - 12, 170);
    eyes.moveTo(kFigureX + 12, 170);
    eyes.quadTo(kFigureX + 24, 158, kFigureX + 36, 170);
    p.drawPath(eyes);

    QPainterPath smile;
    smile.moveTo(kFigureX - 30, 202);
    smile.quadTo(kFigureX, 232, kFigureX + 30, 202);
    p.setPen(QPen(line, 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);

    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 150, 170, 110));
    p.drawEllipse(QPointF(kFigureX - 40, 196), 11, 7);
    p.drawEllipse(QPointF(kFigureX + 40, 196), 11, 7);
}

}  // namespace

QImage drawZakoPortrait(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paintBackground(p);
    p.setPen(Qt::NoPen);
    paintShoulders(p);
    paintHead(p);
    paintExpression(p);
    p.end();
    return image;
}

}  // namespace picgen

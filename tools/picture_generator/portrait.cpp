// Stylised head-and-shoulders figure in flat colours on a soft gradient: a
// friendly placeholder portrait, deliberately not a likeness of anyone.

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
constexpr double kFigureX = 170.0;

void paintBackground(QPainter& p) {
    QLinearGradient sky(0, 0, kWidth * 0.7, kHeight);
    sky.setColorAt(0.0, QColor(255, 214, 170));
    sky.setColorAt(0.5, QColor(246, 170, 180));
    sky.setColorAt(1.0, QColor(150, 150, 220));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    // Soft translucent discs give the flat background some depth.
    Rng rng(0x2A40ULL);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(rng.range(0, kWidth), rng.range(0, kHeight * 0.8));
        const double radius = rng.range(25, 90);
        QRadialGradient disc(centre, radius);
        disc.setColorAt(0.0, QColor(255, 255, 255, 70));
        disc.setColorAt(0.8, QColor(255, 255, 255, 35));
        disc.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(disc);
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
    p.setBrush(QColor(52, 66, 122));
    p.drawPath(body);

    // Open collar showing a lighter shirt.
    QPainterPath collar;
    collar.moveTo(kFigureX - 40, 282);
    collar.lineTo(kFigureX, 340);
    collar.lineTo(kFigureX + 40, 282);
    collar.closeSubpath();
    p.setBrush(QColor(236, 240, 250));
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

// Strokes and fills of the shapes; arrows end in a filled head whose tip is the arrow's end.
#include "ui/pictures/shape_painting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalimbra {

namespace {

QColor qtColour(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QPointF qtPoint(PagePoint point) {
    return {point.x, point.y};
}

QPen strokePen(Colour colour, double width, bool dashed) {
    QPen pen(qtColour(colour), std::max(width, 0.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (dashed) pen.setStyle(Qt::DashLine);
    return pen;
}

// A head whose tip is `tip`, pointing along `direction` (of length 1).
void paintHead(QPainter& painter, QPointF tip, QPointF direction, double length, Colour colour) {
    const QPointF base = tip - direction * length;
    const QPointF across = QPointF(-direction.y(), direction.x()) * (length * ARROWHEAD_SPREAD);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qtColour(colour));
    painter.drawPolygon(QPolygonF{{tip, base + across, base - across}});
    painter.setBrush(Qt::NoBrush);
}

QRectF squareAround(PagePoint centre, double radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

// The point of the circle at `degrees`, anticlockwise as the page is seen: page y grows downwards.
QPointF onCircle(PagePoint centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)};
}

}  // namespace

double arrowheadLength(double width) {
    return 10 + 2.5 * std::max(width, 0.0);
}

void paintShape(QPainter& painter, const Segment& segment) {
    const QPointF from = qtPoint(segment.from);
    const QPointF to = qtPoint(segment.to);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    QPointF shaftEnd = to;
    if (segment.head && length > 0) {
        const QPointF direction = (to - from) / length;
        const double head = std::min(arrowheadLength(segment.width), length);
        // The shaft stops inside the head, so that its square end never shows past the tip.
        shaftEnd = to - direction * (head * 0.8);
        paintHead(painter, to, direction, head, segment.colour);
    }
    painter.setPen(strokePen(segment.colour, segment.width, segment.dashed));
    if (!segment.head || length > 0) painter.drawLine(from, shaftEnd);
}

void paintShape(QPainter& painter, const Circle& circle) {
    painter.setPen(circle.stroke ? strokePen(*circle.stroke, circle.width, circle.dashed)
                                 : QPen(Qt::NoPen));
    painter.setBrush(circle.fill ? QBrush(qtColour(*circle.fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(qtPoint(circle.centre), circle.radius, circle.radius);
    painter.setBrush(Qt::NoBrush);
}

void paintShape(QPainter& painter, const Arc& arc) {
    if (!(arc.radius > 0)) return;
    double span = arc.spanDegrees;
    const double end = arc.startDegrees + arc.spanDegrees;
    if (arc.head && span != 0) {
        const double arcLength = std::abs(span) * std::numbers::pi / 180 * arc.radius;
        const double head = std::min(arrowheadLength(arc.width), arcLength);
        const double headDegrees = std::copysign(head / arc.radius * 180 / std::numbers::pi, span);
        // The head lies along the chord of the last stretch of the arc, its tip at the arc's end.
        const QPointF tip = onCircle(arc.centre, arc.radius, end);
        const QPointF base = onCircle(arc.centre, arc.radius, end - headDegrees);
        const double chord = std::hypot(tip.x() - base.x(), tip.y() - base.y());
        if (chord > 0) paintHead(painter, tip, (tip - base) / chord, chord, arc.colour);
        span -= headDegrees * 0.8;
    }
    // Qt counts angles anticlockwise as the screen is seen, as the page does.
    QPainterPath path;
    const QRectF square = squareAround(arc.centre, arc.radius);
    path.arcMoveTo(square, arc.startDegrees);
    path.arcTo(square, arc.startDegrees, span);
    painter.setPen(strokePen(arc.colour, arc.width, false));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void paintShape(QPainter& painter, const Rectangle& rectangle) {
    painter.setPen(rectangle.stroke ? strokePen(*rectangle.stroke, rectangle.width, false)
                                    : QPen(Qt::NoPen));
    painter.setBrush(rectangle.fill ? QBrush(qtColour(*rectangle.fill)) : QBrush(Qt::NoBrush));
    const PageBox& box = rectangle.box;
    painter.drawRect(QRectF(box.left, box.top, box.width, box.height));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace kalimbra

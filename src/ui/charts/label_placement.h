// Where the labels of a chart's marked points go: beside their point where there is room, else
// further above or below it, joined to it by a line; never over another label or a marker, and
// never outside the plot.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace kalimbra {

struct PlacedLabel {
    QRectF box;
    /// Drawn away from its point: a line from the point to the box tells whose it is.
    bool joined = false;
};

namespace label_placement {

constexpr qreal APART = 3;  ///< the least room between a label and anything it must not cover

inline QRectF keptInside(QRectF box, const QRectF& plot) {
    box.moveLeft(
        std::clamp(box.left(), plot.left(), std::max(plot.left(), plot.right() - box.width())));
    box.moveTop(
        std::clamp(box.top(), plot.top(), std::max(plot.top(), plot.bottom() - box.height())));
    return box;
}

inline bool clear(const QRectF& box, const std::vector<QRectF>& taken) {
    const QRectF padded = box.adjusted(-APART, -APART, APART, APART);
    return std::none_of(taken.begin(), taken.end(),
                        [&](const QRectF& other) { return padded.intersects(other); });
}

// Beside the point first, each corner then above and below; then the same a line's height
// further out each time, as far as the plot goes. Never empty.
inline std::vector<QRectF> candidates(QPointF point, QSizeF size, qreal markSize,
                                      const QRectF& plot) {
    const qreal gap = markSize / 2 + APART;
    const std::array<qreal, 3> lefts{point.x() + gap, point.x() - gap - size.width(),
                                     point.x() - size.width() / 2};
    const qreal step = size.height() + APART;
    // Also when the plot is not laid out yet, and then its size may be anything.
    const int rings = plot.height() > 0 ? static_cast<int>(std::min(plot.height() / step, 1e3)) : 0;
    std::vector<QRectF> boxes;
    for (int ring = 0; ring <= rings; ++ring)
        for (const qreal top :
             {point.y() - gap - size.height() - ring * step, point.y() + gap + ring * step})
            for (const qreal left : lefts)
                boxes.push_back(keptInside(QRectF(QPointF(left, top), size), plot));
    return boxes;
}

// The first free place in the plot, row by row, for when nothing near the point is.
inline std::optional<QRectF> anywhere(QSizeF size, const QRectF& plot,
                                      const std::vector<QRectF>& taken) {
    const qreal down = size.height() + APART;
    for (qreal top = plot.top(); top + size.height() <= plot.bottom(); top += down)
        for (qreal left = plot.left(); left + size.width() <= plot.right(); left += APART)
            if (const QRectF box(QPointF(left, top), size); clear(box, taken)) return box;
    return std::nullopt;
}

inline QPointF nearestOn(const QRectF& box, QPointF point) {
    return {std::clamp(point.x(), box.left(), box.right()),
            std::clamp(point.y(), box.top(), box.bottom())};
}

}  // namespace label_placement

/// The boxes of labels of `sizes` for the markers of `markSize` at `points`, in that order.
inline std::vector<PlacedLabel> placeLabels(const QRectF& plot, const std::vector<QPointF>& points,
                                            const std::vector<QSizeF>& sizes, qreal markSize) {
    using namespace label_placement;
    std::vector<QRectF> taken;
    for (const QPointF& point : points)
        taken.emplace_back(point - QPointF(markSize / 2, markSize / 2), QSizeF(markSize, markSize));
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < points.size() && i < sizes.size(); ++i) {
        const std::vector<QRectF> near = candidates(points[i], sizes[i], markSize, plot);
        const auto free = std::find_if(near.begin(), near.end(),
                                       [&](const QRectF& box) { return clear(box, taken); });
        // A plot too small for every label keeps the nearest place.
        const QRectF box =
            free != near.end() ? *free : anywhere(sizes[i], plot, taken).value_or(near.front());
        const qreal away = QLineF(points[i], nearestOn(box, points[i])).length();
        // Beside the point, a corner of the box is as far as the gap along both axes.
        placed.push_back({box, away > 1.5 * (markSize / 2 + APART)});
        taken.push_back(box);
    }
    return placed;
}

/// Where the line that joins a label drawn away from its point ends on the label.
inline QPointF leaderEnd(const PlacedLabel& label, QPointF point) {
    return label_placement::nearestOn(label.box, point);
}

}  // namespace kalimbra

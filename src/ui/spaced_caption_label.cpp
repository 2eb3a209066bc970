// A tile caption whose run of leading spaces wraps like words, so its word stands lower.
#include "ui/spaced_caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kalimbra {

namespace {

qsizetype leadingSpaces(const QString& text) {
    qsizetype count = 0;
    while (count < text.size() && text.at(count) == u' ') ++count;
    return count;
}

// Only the spaces where a line must break stay breakable (a breaking space is not drawn);
// the others become unbreakable, so a run of them fills each line.
QString withBreaksEvery(const QString& caption, qsizetype spacesPerLine) {
    QString text = caption;
    const qsizetype spaces = leadingSpaces(caption);
    for (qsizetype i = 0; i < spaces; ++i) {
        const bool breaksLine = i % (spacesPerLine + 1) == spacesPerLine;
        const bool beforeWord = i + 1 == spaces;
        if (!breaksLine && !beforeWord) text[i] = QChar::Nbsp;
    }
    return text;
}

}  // namespace

void layOutSpacedCaption(QTextLayout& layout, const QString& caption, qreal lineWidth) {
    const qreal spaceWidth = QFontMetricsF(layout.font()).horizontalAdvance(QChar::Nbsp);
    const auto spacesPerLine =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(lineWidth / spaceWidth)));
    layout.setText(withBreaksEvery(caption, spacesPerLine));

    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

void SpacedCaptionLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextLayout layout(QString{}, font(), this);
    layout.setTextOption(QTextOption(alignment()));
    layOutSpacedCaption(layout, text(), area.width());

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(area);
    layout.draw(&painter, area.topLeft());
}

}  // namespace kalimbra

// A paragraph wrapped at word boundaries (anywhere within a word longer than the width).
#include "ui/printing/wrapped_text.h"

#include <QTextOption>
#include <algorithm>

namespace kalimbra {

namespace {

// QTextLayout breaks a line at a line separator, not at a line feed.
QString withLineSeparators(QString text) {
    // Pairs go first: replaced one by one, the two characters of "\r\n" would give two separators
    // and a blank line between the paragraphs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\n'), QChar::LineSeparator);
    text.replace(QChar(u'\r'), QChar::LineSeparator);
    return text;
}

}  // namespace

// All the wrapping happens here, once; paint() only draws the result. The layout is held by
// shared_ptr because QTextLayout cannot be copied, while a std::function needs a closure that can:
// copies of a WrappedText share one layout.
WrappedText::WrappedText(const QString& text, const QFont& font,
                         const QList<QTextLayout::FormatRange>& formats, const QPaintDevice* device,
                         double width)
    : layout_(std::make_shared<QTextLayout>(withLineSeparators(text), font, device)) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setFormats(formats);
    layout_->setCacheEnabled(true);
    // An indent as wide as the body would leave zero or less, so the width is at least 1.
    const double lineWidth = std::max(width, 1.0);
    double y = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // The width must be set before the next createLine(), since it decides where that line
        // starts in the text.
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_->endLayout();
    height_ = y;
}

void WrappedText::paint(QPainter& painter, QPointF topLeft) const {
    layout_->draw(&painter, topLeft);
}

// Only the weight is set, so family and size still come from the layout's font.
QTextLayout::FormatRange boldRange(int start, int length) {
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setFontWeight(QFont::Bold);
    return range;
}

QTextLayout::FormatRange italicRange(int start, int length) {
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setFontItalic(true);
    return range;
}

}  // namespace kalimbra

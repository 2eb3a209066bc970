// A paragraph of a printed journal, wrapped within a width on one device: its height is measured
// with that device's font metrics, so that it takes on paper the room it was given.
#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>

namespace kalimbra {

class WrappedText {
  public:
    /// `text` in `font` on `device`, wrapped within `width`; a line feed in it starts a new
    /// line. `formats` make parts of it bold or italic.
    WrappedText(const QString& text, const QFont& font,
                const QList<QTextLayout::FormatRange>& formats, const QPaintDevice* device,
                double width);

    double height() const { return height_; }
    /// Writes the block with its top left at `topLeft`.
    void paint(QPainter& painter, QPointF topLeft) const;

  private:
    std::shared_ptr<QTextLayout> layout_;
    double height_ = 0;
};

/// The range of `length` characters from `start` written in bold or in italics.
QTextLayout::FormatRange boldRange(int start, int length);
QTextLayout::FormatRange italicRange(int start, int length);

}  // namespace kalimbra

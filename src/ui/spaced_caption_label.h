// A label whose caption starts with a long run of spaces that fills whole lines, so the word
// after it stands lower; a plain word-wrapped QLabel would keep all the spaces on line one.
#pragma once

#include <QTextLayout>

#include "ui/clickable_label.h"

namespace kalimbra {

/// Lays the caption out in lines of the given width with the layout's font, as the
/// captions were designed: a line full of spaces breaks at the next space, which is not
/// shown, and the word moves whole to a new line when it does not fit after the spaces.
void layOutSpacedCaption(QTextLayout& layout, const QString& caption, qreal lineWidth);

class SpacedCaptionLabel : public ClickableLabel {
  public:
    using ClickableLabel::ClickableLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalimbra

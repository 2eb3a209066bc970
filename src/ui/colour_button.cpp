// A push button whose face is filled with one colour, its caption centred and wrapped.
#include "ui/colour_button.h"

#include <QKeyEvent>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kalimbra {

ColourButton::ColourButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
    setAutoDefault(false);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The bevel stays the style's; only the face inside it takes the colour.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + 1;
    const QRect face = rect().adjusted(frame, frame, -frame, -frame);
    painter.fillRect(face, face_);

    // The focused button is framed from the moment its window appears, not only after a key
    // press as the style would: Enter acts on it at once. Black dashes over white read on
    // every face colour, even on a 17-pixel bar.
    if (hasFocus()) {
        const QRect frameRect = face.adjusted(1, 1, -2, -2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frameRect);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(frameRect);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect captionArea = isDown() ? face.translated(1, 1) : face;
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void ColourButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kalimbra

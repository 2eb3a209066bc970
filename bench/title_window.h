// The floor for start-up: the least a Qt Widgets program does to show the main menu's first
// look, one window of the menu's client size painting one line of the menu's title, in the
// title's font, where the menu's title label puts it. Fonts, shaping and text drawing come
// with it; the menu's widgets, pictures and windows do not.
#pragma once

#include <QPainter>
#include <QWidget>

namespace kalimbra::bench {

class TitleWindow : public QWidget {
  public:
    TitleWindow() {
        setWindowTitle(QStringLiteral("floor window"));
        setFixedSize(528, 340);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The main menu's title label: its caption, font and place (pixels at 96 dpi).
        QPainter painter{this};
        QFont title{QStringLiteral("Times New Roman")};
        title.setPointSizeF(26.25);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(QRect{16, 8, 361, 49}, Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("KALIMBRA PLUS !"));
    }
};

}  // namespace kalimbra::bench

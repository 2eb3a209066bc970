// The floor for start-up: the least a Qt Widgets program does to show the main menu's first
// look, one window of the menu's client size painting one line of the menu's title, in the
// title's font, where the menu's title label puts it. Fonts, shaping and text drawing come
// with it; the menu's widgets, pictures and windows do not.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

// The main menu's title label: its caption, font and place (in pixels at 96 dpi).
const QString TITLE = QStringLiteral("KALIMBRA PLUS !");
constexpr QRect TITLE_AREA{16, 8, 361, 49};

class TitleWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        QFont title{QStringLiteral("Times New Roman")};
        title.setPointSizeF(26.25);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(TITLE_AREA, Qt::AlignHCenter | Qt::AlignTop, TITLE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    TitleWindow window;
    window.setWindowTitle(QStringLiteral("floor window"));
    window.setFixedSize(528, 340);
    window.show();
    return QApplication::exec();
}

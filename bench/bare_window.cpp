// The yardstick for start-up: a bare Qt Widgets program showing one empty window of the
// main menu's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(528, 340);
    window.show();
    return QApplication::exec();
}

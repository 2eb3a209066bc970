// The yardstick for start-up against the floor: the main menu's title painted in its font in
// a bare window (title_window.h).
#include <QApplication>

#include "title_window.h"

int main(int argc, char** argv) {
    QApplication application{argc, argv};
    kalimbra::bench::TitleWindow window;
    window.show();
    return QApplication::exec();
}

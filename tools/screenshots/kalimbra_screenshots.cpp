// kalimbra-screenshots OUTPUT_DIR: draws each window, built from its table by the program's
// own builder, off screen into OUTPUT_DIR/<window>.png, with French formats and a fixed clock.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <cstdio>

#include "core/number_format.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_window_manager.h"

namespace {

// The author page shows the date and time it was opened at; pictures stay the same from
// one run to the next only with the clock held still.
class StoppedClock : public kalimbra::Clock {
  public:
    kalimbra::LocalDateTime now() override { return {2024, 12, 13, 14, 5, 9}; }
};

// No calculation runs while the windows are drawn.
class SilentDialogs : public kalimbra::Dialogs {
  public:
    void tell(std::string_view) override {}
    const kalimbra::NumberFormat& numberFormat() const override { return kalimbra::FRENCH_FORMAT; }

  protected:
    std::string askWithTitle(std::string_view, std::string_view) override { return {}; }
};

struct Shot {
    kalimbra::WindowId window;
    const char* file;
};

constexpr Shot SHOTS[] = {
    {kalimbra::WindowId::Index, "index.png"},       {kalimbra::WindowId::Math, "math.png"},
    {kalimbra::WindowId::Physique, "physique.png"}, {kalimbra::WindowId::Chimie, "chimie.png"},
    {kalimbra::WindowId::Zako, "zako.png"},
};

}  // namespace

int main(int argc, char** argv) {
    // Drawn off screen unless a platform is asked for, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kalimbra-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    StoppedClock clock;
    const kalimbra::LocaleDateTimeFormat format(french);
    SilentDialogs dialogs;
    kalimbra::QtWindowManager windows(
        dialogs, [] {}, kalimbra::LoadContext{clock, format});

    for (const Shot& shot : SHOTS) {
        windows.show(shot.window);
        QWidget* window = windows.loadedWindow(shot.window);
        QApplication::processEvents();
        const QString path = output.filePath(QString::fromLatin1(shot.file));
        if (!window || !window->grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        windows.unload(shot.window);
    }
    return 0;
}

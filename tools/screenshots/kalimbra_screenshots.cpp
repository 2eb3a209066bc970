// kalimbra-screenshots OUTPUT_DIR: draws each window, built from its table by the program's
// own builder, off screen into OUTPUT_DIR/<window name in lower case>.png, with French formats and
// a fixed clock.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <cstdio>

#include "core/number_format.h"
#include "shell/window_list.h"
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

    for (const kalimbra::WindowTable* table : kalimbra::allWindows()) {
        windows.show(table->name);
        QWidget* window = windows.loadedWindow(table->name);
        QApplication::processEvents();
        const QString name = QString::fromUtf8(table->name.data(), table->name.size()).toLower();
        const QString path = output.filePath(name + QStringLiteral(".png"));
        if (!window || !window->grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        windows.unload(table->name);
    }
    return 0;
}

// Where the main menu's start-up goes: the program's own start-up steps, in its order, each
// with the time from process start at its end and the resident memory then. Fonts, the JPEG
// decoder and the background picture are taken on one by one before the menu is built, so the
// menu's line shows only what is left to it.
// Usage: startup_steps   (under an X server; it starts itself again to time its own exec)
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QPaintEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "shell/startup.h"
#include "shell/window_list.h"
#include "ui/calculation_journal.h"
#include "ui/command_line.h"
#include "ui/locale_date_time_format.h"
#include "ui/locale_format.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_translations.h"
#include "ui/qt_window_manager.h"
#include "ui/system_clock.h"
#include "ui/window_builder.h"

namespace {

const char* const START = "KALIMBRA_STEPS_START_NS";

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

double residentMegabytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

long long startNanoseconds = 0;
double lastMilliseconds = 0, lastMegabytes = 0;

void mark(const char* step) {
    const double milliseconds =
        static_cast<double>(monotonicNanoseconds() - startNanoseconds) / 1e6;
    const double megabytes = residentMegabytes();
    std::printf("%8.2f ms  %+7.2f ms  %6.2f MB  %+6.2f MB  %s\n", milliseconds,
                milliseconds - lastMilliseconds, megabytes, megabytes - lastMegabytes, step);
    std::fflush(stdout);
    lastMilliseconds = milliseconds;
    lastMegabytes = megabytes;
}

/// Marks the end of the menu's first paint, then ends the program.
class FirstPaintMark : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            watched->removeEventFilter(this);
            // Queued behind the painting of the children and the flush to the server.
            QTimer::singleShot(0, [] {
                mark("menu painted and flushed");
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv(START)) {
        setenv(START, std::to_string(monotonicNanoseconds()).c_str(), 1);
        execv("/proc/self/exe", argv);
        return 127;
    }
    startNanoseconds = std::stoll(std::getenv(START));
    const bool oneByOne = argc > 1 && std::string{argv[1]} == "--one-by-one";
    mark("main entered (exec, libraries linked and relocated)");
    const QStringList languages = QLocale::system().uiLanguages();
    mark("the user's languages (QLocale::system)");
    const kalimbra::CommandLineOutcome outcome =
        kalimbra::readCommandLine(argumentsOf(1, argv), kalimbra::helpLanguageFor(languages));
    if (!outcome.startsProgram) return 1;
    mark("command line read");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mark("QApplication (platform plugin, X connection)");
    kalimbra::installQtTranslations(app, QLocale::system());
    mark("Qt translations installed");
    kalimbra::QtDialogs dialogs{kalimbra::numberFormatFor(QLocale::system())};
    kalimbra::QtWindowManager windows{dialogs, [] { QCoreApplication::quit(); }};
    dialogs.setParentSource([&windows] { return windows.dialogParent(); });
    mark("dialogs and window manager");
    kalimbra::CalculationJournal journal{kalimbra::JournalFile::standardPath(), dialogs};
    windows.setJournal(&journal);
    mark("journal object (its path)");
    if (oneByOne) {
        kalimbra::SystemClock clock;
        const kalimbra::LocaleDateTimeFormat format{QLocale::system()};
        const kalimbra::LoadContext context{clock, format};
        QFont title{QStringLiteral("Times New Roman")};
        title.setPointSizeF(26.25);
        title.setBold(true);
        (void)QFontMetrics{title}.horizontalAdvance(QStringLiteral("KALIMBRA PLUS !"));
        mark("fonts: fontconfig, the title's font opened and shaped");
        (void)QImageReader{QStringLiteral(":/pictures/index_waves.jpg")}.size();
        mark("JPEG decoder plugin loaded");
        (void)kalimbra::loadPicture(kalimbra::Picture::IndexWaves, QSize{528, 340});
        mark("background picture decoded once (thrown away)");
        (void)kalimbra::windowIcon(kalimbra::Picture::Icon).pixmap(32);
        (void)kalimbra::loadPicture(kalimbra::Picture::Icon, QSize{32, 32});
        mark("icon pictures (PNG) decoded once (thrown away)");
        delete kalimbra::buildWindow(kalimbra::mainMenu(), context,
                                     [](const kalimbra::Control&) {});
        mark("a menu built and thrown away (widgets, style, their fonts)");
    }
    FirstPaintMark paintMark;
    app.installEventFilter(&paintMark);
    kalimbra::startApplication(windows);
    mark("menu built and shown");
    return QApplication::exec();
}

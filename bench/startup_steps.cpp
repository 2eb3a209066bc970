// Where the main menu's start-up goes: the program's own start-up steps, in its order, each
// with the time from process start at its end and the resident memory then. Fonts, the
// background picture (stored decoded: no JPEG decoder) and the icons are taken on one by one
// before the menu is built, so the menu's line shows only what is left to it. --floor shows the
// floor's window instead. Usage: startup_steps [--one-by-one | --windows | --floor]   (under an X
// server; it starts itself again to time its own exec)
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/startup.h"
#include "shell/window_list.h"
#include "title_window.h"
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

/// Resident memory in MB from /proc/self/status: "VmRSS:" in all, "RssFile:" the mapped files
/// (code and data of the libraries, fonts).
double residentMegabytes(const std::string& field = "VmRSS:") {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

long long startNanoseconds = 0;
double lastMilliseconds = 0, lastMegabytes = 0, lastFileMegabytes = 0;

void mark(const char* step) {
    const double milliseconds =
        static_cast<double>(monotonicNanoseconds() - startNanoseconds) / 1e6;
    const double megabytes = residentMegabytes();
    const double fileMegabytes = residentMegabytes("RssFile:");
    std::printf("%8.2f ms  %+7.2f ms  %6.2f MB  %+6.2f MB (files %+6.2f)  %s\n", milliseconds,
                milliseconds - lastMilliseconds, megabytes, megabytes - lastMegabytes,
                fileMegabytes - lastFileMegabytes, step);
    std::fflush(stdout);
    lastMilliseconds = milliseconds;
    lastMegabytes = megabytes;
    lastFileMegabytes = fileMegabytes;
}

/// Marks the end of each window's first paint and runs what comes next: opening the next
/// window, or ending the program.
class FirstPaintMark : public QObject {
  public:
    struct Step {
        std::string painted;
        std::function<void()> next;
    };
    explicit FirstPaintMark(std::vector<Step> steps) : steps_(std::move(steps)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !painted_.contains(watched) &&
            step_ < steps_.size()) {
            painted_.insert(watched);
            const Step& step = steps_[step_++];
            // Queued behind the painting of the children and the flush to the server.
            QTimer::singleShot(0, [&step] {
                mark(step.painted.c_str());
                step.next();
            });
        }
        return false;
    }

  private:
    std::vector<Step> steps_;
    std::size_t step_ = 0;
    QSet<QObject*> painted_;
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
    if (argc > 1 && std::string{argv[1]} == "--floor") {
        kalimbra::bench::TitleWindow floor;
        FirstPaintMark paintMark{{{"floor painted and flushed", [] { QCoreApplication::quit(); }}}};
        app.installEventFilter(&paintMark);
        floor.show();
        mark("floor window shown");
        return QApplication::exec();
    }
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
        (void)kalimbra::loadPicture(kalimbra::Picture::IndexWaves, QSize{528, 340});
        mark("background picture read once (thrown away)");
        (void)kalimbra::windowIcon(kalimbra::Picture::Icon).pixmap(32);
        (void)kalimbra::loadPicture(kalimbra::Picture::Icon, QSize{32, 32});
        mark("icon pictures (PNG) decoded once (thrown away)");
        (void)QApplication::style();
        mark("the widget style");
        for (const auto& [points, italic] :
             {std::pair{18.0, false}, std::pair{8.25, false}, std::pair{8.25, true}}) {
            QFont font{QStringLiteral("Times New Roman")};
            font.setPointSizeF(points);
            font.setBold(true);
            font.setItalic(italic);
            (void)QFontMetrics{font}.horizontalAdvance(QStringLiteral("QUITER MATHS"));
        }
        mark("the tiles', credit line's and button's fonts");
        delete kalimbra::buildWindow(kalimbra::mainMenu(), context,
                                     [](const kalimbra::Control&) {});
        mark("a menu built and thrown away (widgets, style, their fonts)");
    }
    // With --windows, Math, Physique and Chimie are then opened in turn, each the first time.
    std::vector<FirstPaintMark::Step> steps;
    std::string painted = "menu painted and flushed";
    if (argc > 1 && std::string{argv[1]} == "--windows") {
        for (const char* name : {"Math", "Physique", "Chimie"}) {
            steps.push_back({painted, [&windows, name] {
                                 mark("(idle)");
                                 windows.show(name);
                             }});
            painted = std::string{name} + " opened: built, shown and painted";
        }
    }
    steps.push_back({painted, [] { QCoreApplication::quit(); }});
    FirstPaintMark paintMark{std::move(steps)};
    app.installEventFilter(&paintMark);
    kalimbra::startApplication(windows);
    mark("menu built and shown");
    return QApplication::exec();
}

// Opening the journal window, as Ctrl+H does over the Math window, with 1000 calculations kept
// (with their outcomes, or as the program before outcomes kept them, to be run again), and with
// none: time from the call that shows it to its first paint, and to the first paint
// of the list holding every calculation. Each opening is the first of a fresh process, which has
// shown the Math window before; the platform is offscreen unless QT_QPA_PLATFORM says another.
// Usage: journal_window_bench [--runs N]
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "journal/journal_file.h"
#include "scripted/recorded_calculation.h"
#include "ui/calculation_journal.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"

namespace kalimbra {
namespace {

constexpr int KEPT = 1000;

struct Calculation {
    const char* action;
    std::vector<std::string> answers;
};

// One of each kind a student runs, the equations with a graph among them.
const std::vector<Calculation> MIX{
    {"solveFirstDegree", {"2", "-6"}},
    {"computeSpeed", {"1000", "Jean"}},
    {"solveSystem2", {"0,1;0,2;0,3", "0,3;-0,1;0,1"}},
    {"lookUpElement", {"Na"}},
    {"solveSumProduct", {"5", "6"}},
    {"multiplyComplex", {"1", "2", "3", "4"}},
    {"computeAltitude", {"3000", "Sat"}},
    {"solveSecondDegree", {"2", "-3", "-2"}},
};

// A minute apart, the newest a second-degree equation, whose graph shows on opening; `older`:
// without outcomes or titles, as the program before outcomes kept them.
void keepCalculations(const QString& path, bool older) {
    JournalFile file{path};
    for (int i = 0; i < KEPT; ++i) {
        const Calculation& calculation = MIX[static_cast<std::size_t>(i) % MIX.size()];
        const std::string when = QDateTime(QDate(2024, 12, 13), QTime(8, 0))
                                     .addSecs(60LL * i)
                                     .toOffsetFromUtc(3600)
                                     .toString(Qt::ISODate)
                                     .toStdString();
        CalculationRecord record =
            recordedCalculation(calculation.action, calculation.answers, FRENCH_FORMAT, when);
        if (older) {
            record.outcome.reset();
            for (DialogLine& step : record.steps) step.title.clear();
        }
        file.write(record);
    }
}

// Notes when a widget of the journal window is first painted, and when its list is first
// painted holding `rows` calculations: once the paint is over, on the next pass of the loop.
class PaintWatch : public QObject {
  public:
    PaintWatch(int rows, QElapsedTimer& clock) : rows_(rows), clock_(clock) {}

    std::optional<qint64> windowPainted;
    std::optional<qint64> listPainted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window()->objectName() != QStringLiteral("journal")) return false;
        if (!windowPainted && !windowPending_) {
            windowPending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { windowPainted = clock_.nsecsElapsed(); }, Qt::QueuedConnection);
        }
        const auto* list = qobject_cast<const QTreeView*>(widget->parent());
        if (list && list->objectName() == QStringLiteral("entries") && list->viewport() == widget &&
            list->model()->rowCount() == rows_ && !listPending_) {
            listPending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { listPainted = clock_.nsecsElapsed(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    int rows_;
    QElapsedTimer& clock_;
    bool windowPending_ = false;
    bool listPending_ = false;
};

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// One opening in this process: prints the two times in milliseconds.
int openOnce(int argc, char** argv, const QString& path, int rows) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application{argc, argv};
    QtDialogs dialogs{FRENCH_FORMAT};
    QtWindowManager windows{dialogs, [] {}};
    windows.show("Math");
    QWidget* math = windows.loadedWindow("Math");
    if (!math ||
        !waitUntil([math] { return math->windowHandle() && math->windowHandle()->isExposed(); },
                   10000)) {
        std::fprintf(stderr, "the Math window never showed\n");
        return 1;
    }
    QCoreApplication::processEvents();
    CalculationJournal journal{path, dialogs};
    QElapsedTimer clock;
    PaintWatch watch{rows, clock};
    application.installEventFilter(&watch);
    clock.start();
    journal.showWindow(math);
    if (!waitUntil([&watch] { return watch.listPainted.has_value(); }, 10000)) {
        std::fprintf(stderr, "the list was never painted with %d calculations\n", rows);
        return 1;
    }
    // Written without the user's locale (QCoreApplication set it): the parent reads a dot.
    const QByteArray times =
        QByteArray::number(static_cast<double>(*watch.windowPainted) / 1e6, 'f', 3) + ' ' +
        QByteArray::number(static_cast<double>(*watch.listPainted) / 1e6, 'f', 3) + '\n';
    std::fputs(times.constData(), stdout);
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Opening {
    double windowPainted;
    double listPainted;
};

std::optional<Opening> openInAProcess(const char* program, const QString& path, int rows) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program),
                {QStringLiteral("--once"), path, QString::number(rows)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) return std::nullopt;
    const QStringList times = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
    if (times.size() != 2) return std::nullopt;
    return Opening{times[0].toDouble(), times[1].toDouble()};
}

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    using namespace kalimbra;
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
        return openOnce(argc, argv, QString::fromLocal8Bit(argv[2]),
                        std::max(0, std::atoi(argv[3])));
    int runs = 21;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    QCoreApplication application{argc, argv};
    QTemporaryDir directory;
    struct Journal {
        const char* name;
        QString path;
        int rows;
        std::vector<double> window, list;
    };
    std::vector<Journal> journals{
        {"no calculation kept", directory.filePath(QStringLiteral("none.jsonl")), 0, {}, {}},
        {"1000 kept with their outcomes",
         directory.filePath(QStringLiteral("kept.jsonl")),
         KEPT,
         {},
         {}},
        {"1000 kept before outcomes",
         directory.filePath(QStringLiteral("older.jsonl")),
         KEPT,
         {},
         {}}};
    keepCalculations(journals[1].path, false);
    keepCalculations(journals[2].path, true);

    for (int run = 0; run < runs; ++run) {
        // Turning which goes first keeps drift from favouring one of them.
        for (std::size_t turn = 0; turn < journals.size(); ++turn) {
            Journal& journal = journals[(turn + static_cast<std::size_t>(run)) % journals.size()];
            const auto opening = openInAProcess(argv[0], journal.path, journal.rows);
            if (!opening) {
                std::fprintf(stderr, "journal_window_bench: an opening failed\n");
                return 1;
            }
            journal.window.push_back(opening->windowPainted);
            journal.list.push_back(opening->listPainted);
        }
    }
    std::printf("journal window opening, median of %d      first paint   list painted in full\n",
                runs);
    for (const Journal& journal : journals)
        std::printf("  %-32s %8.1f ms   %8.1f ms\n", journal.name, median(journal.window),
                    median(journal.list));
    return 0;
}

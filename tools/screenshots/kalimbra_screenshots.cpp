// kalimbra-screenshots OUTPUT_DIR: draws each window, built from its table by the program's
// own builder, off screen into OUTPUT_DIR/<window name in lower case>.png, with French formats and
// a fixed clock; then the journal of calculations with the graph of each kind of equation, or
// the picture of each other kind, and the working, into OUTPUT_DIR/journal-<kind>.png; and the
// worked examples of every kind exported as a PDF, OUTPUT_DIR/exemple-historique.pdf.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "journal/journal_file.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "ui/journal_print_job.h"
#include "ui/journal_window.h"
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

struct JournalShot {
    const char* name;
    const char* action;
    std::vector<std::string> answers;
};

const JournalShot JOURNAL_SHOTS[] = {
    {"journal-premier-degre", "solveFirstDegree", {"2", "-6"}},
    {"journal-second-degre", "solveSecondDegree", {"2", "-3", "-2"}},
    {"journal-systeme", "solveSystem2", {"0,1;0,2;0,3", "0,3;-0,1;0,1"}},
    {"journal-somme-produit", "solveSumProduct", {"5", "6"}},
    {"journal-combustion", "balanceHydrocarbonCombustion", {"2", "6"}},
    {"journal-complexes-produit", "multiplyComplex", {"1", "2", "3", "1"}},
    {"journal-module-argument", "modulusAndArgument", {"-1", "-1"}},
    {"journal-satellite-vitesse", "computeSpeed", {"400000", "ISS"}},
    {"journal-satellite-energies", "computeEnergies", {"420000", "400000", "ISS"}},
    {"journal-element", "lookUpElement", {"Na"}},
    {"journal-combustion-alcool", "balanceAlcoholCombustion", {"2"}},
};

bool saveJournalShots(const QDir& output) {
    QTemporaryDir directory;
    kalimbra::JournalFile file(directory.filePath(QStringLiteral("journal.jsonl")));
    for (const JournalShot& shot : JOURNAL_SHOTS)
        file.write(
            kalimbra::recordedCalculation(shot.action, shot.answers, kalimbra::FRENCH_FORMAT));
    kalimbra::JournalWindow journal([&file] { return file.read(); }, {}, kalimbra::FRENCH_FORMAT,
                                    {});
    journal.showOver(nullptr);
    while (journal.isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int index = 0; index < static_cast<int>(std::size(JOURNAL_SHOTS)); ++index) {
        journal.selectCalculation(index);
        QApplication::processEvents();
        const QString path =
            output.filePath(QString::fromUtf8(JOURNAL_SHOTS[index].name) + QStringLiteral(".png"));
        if (!journal.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return true;
}

// The worked examples of each kind, as a student would hand them in.
const JournalShot HANDOUT_EXAMPLES[] = {
    {"", "solveSecondDegree", {"2", "-3", "-2"}},
    {"", "solveSecondDegree", {"1", "-2", "-1"}},
    {"", "solveSecondDegree", {"1", "1", "1"}},
    {"", "solveSecondDegree", {"0,5", "0,25", "-3"}},
    {"", "solveSystem2", {"0,5;0,25;1", "1;-1;0,5"}},
    {"", "solveSystem3", {"1;1;1;6", "0;2;5;-4", "2;5;-1;27"}},
    {"", "multiplyComplex", {"1", "2", "3", "1"}},
    {"", "divideComplex", {"1", "2", "3", "1"}},
    {"", "modulusAndArgument", {"-1", "-1"}},
    {"", "computePeriod", {"35786000", "Meteosat"}},
    {"", "computeEnergies", {"420000", "400000", "ISS"}},
    {"", "balanceHydrocarbonCombustion", {"3", "8"}},
    {"", "balanceAlcoholCombustion", {"2"}},
    {"", "lookUpElement", {"Fe"}},
    // Typed as decimals, read by the calculation as whole numbers: the working solves both.
    {"", "solveFirstDegree", {"0,5", "3"}},
};

bool saveHandoutExample(const QDir& output) {
    std::vector<kalimbra::CalculationRecord> records;
    for (const JournalShot& example : HANDOUT_EXAMPLES)
        records.push_back(kalimbra::recordedCalculation(example.action, example.answers,
                                                        kalimbra::FRENCH_FORMAT));
    const std::unique_ptr<kalimbra::HandoutPrinter> printer{kalimbra::makeHandoutPrinter()};
    if (!printer) {
        std::fprintf(stderr, "no print module: %s\n", qPrintable(kalimbra::whyNoHandoutPrinter()));
        return false;
    }
    const QString path = output.filePath(QStringLiteral("exemple-historique.pdf"));
    QString whyNot;
    const QDateTime exported(QDate(2024, 12, 13), QTime(14, 5, 9));
    if (!printer->exportPdf(kalimbra::printJobOf(records, kalimbra::FRENCH_FORMAT, exported), path,
                            whyNot)) {
        std::fprintf(stderr, "%s\n", qPrintable(whyNot));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The records are stamped 14:05:09 in Paris (+01:00): shown in that zone, the pages say the
    // hour the records claim whatever zone the machine is set to.
    qputenv("TZ", "Europe/Paris");
    tzset();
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
    return saveJournalShots(output) && saveHandoutExample(output) ? 0 : 1;
}

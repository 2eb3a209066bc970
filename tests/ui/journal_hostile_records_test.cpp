// A journal file edited by hand on real widgets: a number the reader refuses costs its
// calculation the outcome, never the program; and should a piece still fail to be made from a
// record (its picture, the picture's words, its working), that calculation shows without it while
// the others show whole.
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <stdexcept>

#include "graph/graph_description.h"
#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/edited_journal_line.h"
#include "support/journal_desktop.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"
#include "ui/record_display.h"
#include "ui/record_picture.h"
#include "working/working.h"

using kalimbra::testing::detailsOf;
using kalimbra::testing::entriesOf;
using kalimbra::testing::JournalDesktop;

namespace {

kalimbra::CalculationRecord recorded(std::string_view action, std::vector<std::string> answers) {
    return kalimbra::recordedCalculation(action, std::move(answers), kalimbra::FRENCH_FORMAT);
}

bool shows(const kalimbra::JournalWindow* window, const char* part) {
    const auto* widget = window->findChild<QWidget*>(QString::fromLatin1(part));
    return widget && widget->isVisible();
}

}  // namespace

class JournalHostileRecordsTest : public QObject {
    Q_OBJECT
  private slots:
    void aNumberWithALeadingZeroOpensWithoutItsOutcome();
    void aPieceThatCannotBeMadeIsLeftOutForThatCalculationAlone();
};

void JournalHostileRecordsTest::aNumberWithALeadingZeroOpensWithoutItsOutcome() {
    JournalDesktop journal;
    const kalimbra::CalculationRecord solved = recorded("solveSecondDegree", {"2", "-3", "-2"});
    journal.keep({solved});
    QFile file{journal.path};
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray{kalimbra::testing::ARGUMENT_WITH_A_LEADING_ZERO} + '\n');
    file.close();

    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    QTreeView* entries = entriesOf(window);
    QCOMPARE(entries->model()->rowCount(), 2);

    // The edited calculation shows its question and answer as kept, with neither a picture
    // nor a working.
    window->selectCalculation(1);
    const QString details = detailsOf(window)->toPlainText();
    QVERIFY(details.contains(QStringLiteral("Saisissez laaleur de la partie imaginaire de Z")));
    QVERIFY(details.contains(QStringLiteral("pourgument Pi/4")));
    QVERIFY(!shows(window, "graphPanel"));
    QVERIFY(!shows(window, "workingPanel"));
    QVERIFY(window->selectionAsText().contains(QStringLiteral("laaleur")));

    // The calculation before it is untouched.
    window->selectCalculation(0);
    QVERIFY(window->shownChart());
    QVERIFY(shows(window, "workingPanel"));
}

void JournalHostileRecordsTest::aPieceThatCannotBeMadeIsLeftOutForThatCalculationAlone() {
    using kalimbra::Rational;
    // Numbers the reader would refuse, put straight into records as a fault of ours could.
    kalimbra::CalculationRecord equation = recorded("solveSecondDegree", {"2", "-3", "-2"});
    std::get<kalimbra::SecondDegreeOutcome>(equation.outcome->found).a.exact = Rational{"02", "1"};
    kalimbra::CalculationRecord complex = recorded("modulusAndArgument", {"1", "1"});
    auto& argument = std::get<kalimbra::ModulusArgumentOutcome>(complex.outcome->found);
    QVERIFY(argument.argumentOverPi);
    argument.argumentOverPi = Rational{"086", "1"};
    // Each would end the program if it were not contained.
    for (const kalimbra::CalculationRecord* spoiled : {&equation, &complex})
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 kalimbra::workingOf(*spoiled->outcome, kalimbra::FRENCH_FORMAT));
    const auto graph = kalimbra::graphOf(equation, kalimbra::FRENCH_FORMAT);
    QVERIFY(graph);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, kalimbra::graphWords(*equation.outcome, *graph,
                                                                         kalimbra::FRENCH_FORMAT));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             kalimbra::figureOf(*complex.outcome, kalimbra::FRENCH_FORMAT));

    const kalimbra::CalculationRecord orbit = recorded("computeSpeed", {"400000", "Spoutnik"});
    const std::vector<kalimbra::CalculationRecord> records{equation, orbit, complex};
    kalimbra::JournalWindow window{[records] { return records; }, [] { return false; },
                                   kalimbra::FRENCH_FORMAT, [] {}};
    window.showOver(nullptr);
    QVERIFY(QTest::qWaitFor([&] { return !window.isLoading(); }));
    QCOMPARE(entriesOf(&window)->model()->rowCount(), 3);

    for (const int spoiled : {0, 2}) {
        window.selectCalculation(spoiled);
        QVERIFY(detailsOf(&window)->toPlainText().contains(
            kalimbra::toQString(records[static_cast<std::size_t>(spoiled)].steps.front().text)));
        QVERIFY(!shows(&window, "graphPanel"));
        QVERIFY(!shows(&window, "workingPanel"));
    }
    window.selectCalculation(1);
    QVERIFY(window.shownFigure());
    QVERIFY(shows(&window, "workingPanel"));

    // Copied, each calculation keeps its dialogue; only the sound one has its working.
    entriesOf(&window)->clearSelection();
    const QString copied = window.selectionAsText();
    QCOMPARE(copied.count(QString::fromUtf8(kalimbra::WORKING_HEADING)), 1);
    for (const kalimbra::CalculationRecord& record : records)
        QVERIFY(copied.contains(kalimbra::toQString(record.steps.back().text)));

    // Nothing is made of the spoiled ones, on screen or on paper.
    for (const kalimbra::CalculationRecord* spoiled : {&equation, &complex}) {
        const kalimbra::RecordPicture picture =
            kalimbra::pictureOfRecord(*spoiled, kalimbra::FRENCH_FORMAT);
        QVERIFY(!kalimbra::wordsOfPicture(*spoiled, picture, kalimbra::FRENCH_FORMAT));
        QVERIFY(kalimbra::workingOfRecord(*spoiled, kalimbra::FRENCH_FORMAT).empty());
    }
}

QTEST_MAIN(JournalHostileRecordsTest)
#include "journal_hostile_records_test.moc"

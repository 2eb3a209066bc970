// The journal window on real widgets: calculations newest last with the answers in bold, copying
// the chosen ones or all, clearing only once confirmed, and the application's end untouched.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "journal/journal_file.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "support/modal_driver.h"
#include "ui/calculation_journal.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"

using kalimbra::testing::FixedDesktop;
using kalimbra::testing::onNextModal;

namespace {

struct JournalDesktop {
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("données/journal.jsonl"));
    FixedDesktop desktop;
    kalimbra::CalculationJournal journal{path, desktop.recorded()};
    JournalDesktop() { desktop.windows().setJournal(&journal); }
};

QString captionOf(std::string_view window, std::string_view control) {
    return kalimbra::toQString(kalimbra::windowTable(window).control(control)->caption);
}

// Runs a calculation of the window by its button; every question gets the empty answer.
void calculate(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromUtf8(button)), Qt::LeftButton);
}

QTreeWidget* entriesOf(kalimbra::JournalWindow* window) {
    return window ? window->findChild<QTreeWidget*>(QStringLiteral("entries")) : nullptr;
}

}  // namespace

class JournalWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsEachCalculationNewestLastWithItsAnswersStandingOut();
    void copiesTheChosenCalculationsOrAll();
    void clearsOnlyOnceConfirmed();
    void theApplicationEndsAsBeforeWhateverTheJournalWindow();
    void aJournalThatCannotBeWrittenIsSaidOnceAndCalculationsGoOn();
    void theChosenCalculationsGraphShowsBesideTheListAndOnlyIfItHasOne();
};

void JournalWindowTest::showsEachCalculationNewestLastWithItsAnswersStandingOut() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    calculate(math, "Command2");
    journal.journal.showWindow(math);
    QTreeWidget* entries = entriesOf(journal.journal.window());
    QVERIFY(entries);
    QCOMPARE(entries->topLevelItemCount(), 2);
    QVERIFY(entries->topLevelItem(0)->text(0).endsWith(captionOf("Math", "Command3")));
    QVERIFY(entries->topLevelItem(1)->text(0).endsWith(captionOf("Math", "Command2")));
    const QTreeWidgetItem* question = entries->topLevelItem(0)->child(0);
    QVERIFY(question);
    QCOMPARE(question->text(0), QStringLiteral("Saisissez la valeur de a"));
    QCOMPARE(question->text(1), QString::fromUtf8(kalimbra::NO_ANSWER));
    QVERIFY(question->font(1).italic());
    const QTreeWidgetItem* lastOfFirst =
        entries->topLevelItem(0)->child(entries->topLevelItem(0)->childCount() - 1);
    QCOMPARE(lastOfFirst->text(0), kalimbra::toQString(journal.desktop.recorded().told.front()));
    QVERIFY(entries->topLevelItem(0)->font(0).bold());

    // A calculation run while the window is open shows at once, last.
    calculate(math, "Command3");
    QCOMPARE(entries->topLevelItemCount(), 3);
    // What was read from the file reads the same in a new run.
    kalimbra::JournalFile reread{journal.path};
    QCOMPARE(reread.read().size(), std::size_t{3});
    // Each is known by the catalogue's name of what it ran, whatever its caption.
    QCOMPARE(reread.read()[0].action, std::string{"solveFirstDegree"});
    QCOMPARE(reread.read()[1].action, std::string{"solveSecondDegree"});
}

void JournalWindowTest::copiesTheChosenCalculationsOrAll() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    calculate(math, "Command2");
    journal.journal.showWindow(math);
    kalimbra::JournalWindow* window = journal.journal.window();
    QTreeWidget* entries = entriesOf(window);
    auto* copy = window->findChild<QPushButton*>(QStringLiteral("copy"));
    QVERIFY(entries && copy);

    // Nothing is chosen when the window opens, even with the keyboard in the list.
    QVERIFY(entries->selectedItems().isEmpty());
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString all = QGuiApplication::clipboard()->text();
    QVERIFY(all.contains(captionOf("Math", "Command3")));
    QVERIFY(all.contains(captionOf("Math", "Command2")));
    QVERIFY(all.contains(QStringLiteral("Saisissez la valeur de a → \n")));

    entries->topLevelItem(1)->setSelected(true);
    QTest::keyClick(entries, Qt::Key_C, Qt::ControlModifier);
    const QString chosen = QGuiApplication::clipboard()->text();
    QVERIFY(chosen.contains(captionOf("Math", "Command2")));
    QVERIFY2(!chosen.contains(captionOf("Math", "Command3")), qPrintable(chosen));
    QVERIFY2(all.endsWith(chosen), qPrintable(all + QStringLiteral("#") + chosen));
}

void JournalWindowTest::clearsOnlyOnceConfirmed() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    journal.journal.showWindow(math);
    kalimbra::JournalWindow* window = journal.journal.window();
    auto* clear = window->findChild<QPushButton*>(QStringLiteral("clear"));
    QVERIFY(clear);

    QString asked;
    const auto answer = [&asked](QMessageBox::StandardButton button) {
        return [&asked, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            asked = box ? box->text() : QString{};
            if (box && box->defaultButton() == box->button(QMessageBox::No))
                QTest::mouseClick(box->button(button), Qt::LeftButton);
            else
                dialog->close();
        };
    };
    onNextModal(answer(QMessageBox::No));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(asked, QString::fromUtf8(kalimbra::CLEAR_QUESTION));
    QCOMPARE(entriesOf(window)->topLevelItemCount(), 1);
    QCOMPARE(kalimbra::JournalFile{journal.path}.read().size(), std::size_t{1});

    onNextModal(answer(QMessageBox::Yes));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(entriesOf(window)->topLevelItemCount(), 0);
    QVERIFY(kalimbra::JournalFile{journal.path}.read().empty());
    QVERIFY(!clear->isEnabled());
}

void JournalWindowTest::theApplicationEndsAsBeforeWhateverTheJournalWindow() {
    JournalDesktop journal;
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    journal.journal.showWindow(menu);
    QVERIFY(journal.journal.window()->isVisible());
    // Closing the journal window ends nothing.
    QTest::mouseClick(journal.journal.window()->findChild<QPushButton*>(QStringLiteral("close")),
                      Qt::LeftButton);
    QVERIFY(!journal.journal.window()->isVisible());
    QCOMPARE(journal.desktop.ends(), 0);
    // With the journal shown again, quitting from the menu still ends the application.
    journal.journal.showWindow(menu);
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(journal.desktop.ends(), 1);
}

void JournalWindowTest::aJournalThatCannotBeWrittenIsSaidOnceAndCalculationsGoOn() {
    QTemporaryDir directory;
    QFile blocking(directory.filePath(QStringLiteral("data")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    FixedDesktop desktop;
    kalimbra::CalculationJournal journal{directory.filePath(QStringLiteral("data/journal.jsonl")),
                                         desktop.recorded()};
    desktop.windows().setJournal(&journal);
    QWidget* math = desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    calculate(math, "Command3");
    const std::vector<std::string>& told = desktop.recorded().told;
    QCOMPARE(told.size(), std::size_t{3});  // two answers and the journal's message between
    QCOMPARE(told[0], told[2]);
    QVERIFY(told[1].find("n'a pas pu être enregistré") != std::string::npos);
    journal.showWindow(math);
    QCOMPARE(entriesOf(journal.window())->topLevelItemCount(), 2);
}

void JournalWindowTest::theChosenCalculationsGraphShowsBesideTheListAndOnlyIfItHasOne() {
    JournalDesktop journal;
    {
        kalimbra::JournalFile file{journal.path};
        using kalimbra::recordedCalculation;
        file.write(
            recordedCalculation("solveSecondDegree", {"2", "-3", "-2"}, kalimbra::FRENCH_FORMAT));
        file.write(recordedCalculation("computeSpeed", {"1000", "Jean"}, kalimbra::FRENCH_FORMAT));
        file.write(recordedCalculation("solveFirstDegree", {"x"}, kalimbra::FRENCH_FORMAT));
        file.write(
            recordedCalculation("solveSecondDegree", {"1E300", "1", "1"}, kalimbra::FRENCH_FORMAT));
    }
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    journal.journal.showWindow(menu);
    kalimbra::JournalWindow* window = journal.journal.window();
    auto* panel = window->findChild<QWidget*>(QStringLiteral("graphPanel"));
    QVERIFY(panel);

    window->selectCalculation(0);
    QVERIFY(panel->isVisible());
    QVERIFY2(window->shownChart(), "the chart module did not load");
    // Beside the list, with room for the graph.
    QVERIFY(panel->width() >= 320);
    QVERIFY(!window->graphImage().isNull());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("copyImage")), Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), window->graphImage().toImage().size());

    // Numbers too large for a useful drawing: the note alone, nothing to copy.
    window->selectCalculation(3);
    QVERIFY(panel->isVisible());
    QVERIFY(!window->shownChart());
    auto* note = window->findChild<QLabel*>(QStringLiteral("graphNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("trop grands")), qPrintable(note->text()));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("copyImage"))->isEnabled());

    // No graph and no empty frame for a calculation that has none, or that failed.
    for (const int index : {1, 2}) {
        window->selectCalculation(index);
        QVERIFY(!panel->isVisible());
        QVERIFY(!window->shownChart());
    }
}

QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"

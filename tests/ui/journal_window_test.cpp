// The journal window on real widgets: calculations newest last, each read whole with its answers
// standing out, copying the chosen ones or all, clearing only once confirmed, and the
// application's end untouched.
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/file_dialog_parts.h"
#include "support/journal_desktop.h"
#include "support/modal_driver.h"
#include "support/popup_menu.h"
#include "support/popup_menu_reading.h"
#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/qt_text.h"
#include "ui/record_display.h"
#include "working/working.h"

using kalimbra::testing::calculate;
using kalimbra::testing::detailsOf;
using kalimbra::testing::entriesOf;
using kalimbra::testing::JournalDesktop;
using kalimbra::testing::onNextModal;
using kalimbra::testing::rowText;

namespace {

// The caption comes from the window's own table, so the tests follow a change of wording. The
// control is dereferenced unchecked: both names must exist in the table.
QString captionOf(std::string_view window, std::string_view control) {
    return kalimbra::toQString(kalimbra::windowTable(window).control(control)->caption);
}

// How the details write the first piece of text that reads `text` exactly, if one does.
std::optional<QTextCharFormat> formatOf(const QTextDocument& document, const QString& text) {
    // A fragment is a run of text in one format. An answer matches only if it is formatted apart
    // from its question; otherwise the two share a fragment and nothing reads exactly `text`.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().text() == text) return piece.fragment().charFormat();
    return std::nullopt;
}

QStringList linesOf(const QTextEdit* details) {
    // Lines wrapped on the screen are not split here, only real line ends. An empty text still
    // gives one empty line, so front() and back() can be called on the result.
    return details->toPlainText().split(QLatin1Char('\n'));
}

// Row numbers count within a parent, so a step's row would be confused with a calculation's; the
// tests use this only while calculations are chosen.
QList<int> selectedRows(const QTreeView* entries) {
    QList<int> rows;
    for (const QModelIndex& index : entries->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// Whether the row lies wholly inside what the list shows.
bool inView(const QTreeView* entries, int row) {
    // The rectangle is in the viewport's coordinates and is empty for a row that is not shown. A
    // row cut by the lower edge is not contained, so it does not count as in view.
    const QRect shown = entries->visualRect(entries->model()->index(row, 0));
    return !shown.isEmpty() && entries->viewport()->rect().contains(shown);
}

// Fixes the French format, as the windows under test use it too, so that messages can be compared
// word for word.
kalimbra::CalculationRecord recorded(std::string_view action, std::vector<std::string> answers) {
    return kalimbra::recordedCalculation(action, std::move(answers), kalimbra::FRENCH_FORMAT);
}

// Answers each question in turn and, as each message is told, notes the last message the
// journal's file then holds: what a program ended while the box shows would have kept.
class DiskWatchingDialogs : public kalimbra::ScriptedDialogs {
  public:
    explicit DiskWatchingDialogs(std::vector<std::string> answers)
        : ScriptedDialogs(std::move(answers), kalimbra::FRENCH_FORMAT) {}
    // Must be set before the first message is told; the test does so once the journal, which
    // chooses the path, exists.
    QString path;  ///< the journal's file
    // One entry for each message told, in the same order, so it can be compared with the told
    // messages directly.
    std::vector<std::string> onDiskWhenTold;

    void tell(std::string_view text) override {
        // The file is read before the base class tells the message, so a record written only
        // afterwards would be missed, as it should be. A new JournalFile reads it afresh each
        // time.
        const std::vector<kalimbra::CalculationRecord> kept = kalimbra::JournalFile{path}.read();
        // An empty journal is noted as an empty string, which keeps the entries in step with the
        // messages.
        onDiskWhenTold.push_back(kept.empty() ? std::string{} : kept.back().lastMessage());
        ScriptedDialogs::tell(text);
    }
};

// The PDF and PostScript files of the folders a print to a file would write in.
QStringList printedFiles() {
    QStringList found;
    // If both folders are the same, its files are listed twice; comparing a list taken before with
    // one taken after still holds.
    for (const QString& folder : {QDir::homePath(), QDir::currentPath()})
        for (const QString& name :
             QDir(folder).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.ps")}, QDir::Files))
            found << folder + QLatin1Char('/') + name;
    return found;
}

}  // namespace

// Each test builds its own desktop or window, and the class has no fields, so the tests share only
// what belongs to the whole application. The clipboard is such a thing: tests clear it before a
// copy where an earlier text or image could pass for the new one.
class JournalWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsEachCalculationNewestLastWithItsAnswersStandingOut();
    void readsEachAnswerWholeAndLetsItBeSelected();
    void theNewestIsChosenAndInViewOnOpeningAndAfterEachCalculation();
    void copiesTheChosenCalculationsOrAll();
    void clearsOnlyOnceConfirmed();
    void theApplicationEndsAsBeforeWhateverTheJournalWindow();
    void aJournalThatCannotBeWrittenIsSaidOnceAndCalculationsGoOn();
    void theChosenCalculationsGraphShowsBesideTheListAndOnlyIfItHasOne();
    void theChosenCalculationsWorkingShowsUnderItsGraphAndIsCopiedAfterItsMessages();
    void aCalculationWithoutAGraphShowsItsPictureInstead();
    // Each slot ending in "_data" fills the rows for the slot of the same name without it, which
    // QTest then runs once for each row.
    void savingProposesANameForWhatIsShown_data();
    void savingProposesANameForWhatIsShown();
    void printingAndExportingStandAfterCopyingOnceThereIsACalculation();
    void ctrlPOpensThePrintDialogAndACancelPrintsNothing();
    void anExportThatCannotBeWrittenIsSaidAndLeavesNothing();
    void readsTheFileOnceAnOpeningAwayFromThePaintingThread();
    void aWindowClosedOrDeletedWhileReadingIsLeftSafely();
    void aMessageIsOnTheDiskBeforeItsBoxWaits();
    void itsContextMenuOffersTheImageOnlyWhenOneShows_data();
    void itsContextMenuOffersTheImageOnlyWhenOneShows();
    void itsContextMenuCopiesAndCloses_data();
    void itsContextMenuCopiesAndCloses();
    void aStepsRowStandsForItsCalculation();
    void aCalculationWrittenAgainShowsItsNewStepsUnderIt();
};

// Needed for the column of ways to open the menu, which QTest keeps in QVariants.
Q_DECLARE_METATYPE(kalimbra::testing::MenuWay)

void JournalWindowTest::showsEachCalculationNewestLastWithItsAnswersStandingOut() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    // Command3 runs the first degree equation and Command2 the second degree one; the actions read
    // back at the end confirm it. No answer is given to their questions.
    calculate(math, "Command3");
    calculate(math, "Command2");
    kalimbra::JournalWindow* window = journal.open(math);
    QTreeView* entries = entriesOf(window);
    QTextEdit* details = detailsOf(window);
    QVERIFY(entries && details);
    QCOMPARE(entries->model()->rowCount(), 2);
    // Only the end of the row is compared, as the caption is preceded by other text.
    QVERIFY(rowText(entries, 0).endsWith(captionOf("Math", "Command3")));
    QVERIFY(rowText(entries, 1).endsWith(captionOf("Math", "Command2")));

    window->selectCalculation(0);
    const QStringList lines = linesOf(details);
    // The details begin with the same words as the list's row, then give the questions in order
    // and end with the message.
    QCOMPARE(lines.front(), rowText(entries, 0));
    // value() gives an empty string if the line is missing, so a short text fails the comparison
    // instead of reading past the end.
    QCOMPARE(lines.value(1), QStringLiteral("Saisissez la valeur de a → ") +
                                 QString::fromUtf8(kalimbra::NO_ANSWER));
    QCOMPARE(lines.back(), kalimbra::toQString(journal.desktop.recorded().told().front()));
    // The format is looked up by exact text, so an empty result means the heading was not written
    // as a piece of its own; it is tested before being read.
    const auto heading = formatOf(*details->document(), rowText(entries, 0));
    QVERIFY(heading && heading->fontWeight() == QFont::Bold);
    const auto noAnswer = formatOf(*details->document(), QString::fromUtf8(kalimbra::NO_ANSWER));
    QVERIFY(noAnswer && noAnswer->fontItalic());

    // A calculation run while the window is open shows at once, last.
    calculate(math, "Command3");
    // Nothing is waited for: the open window must have its new row by the time the calculation
    // returns.
    QCOMPARE(entries->model()->rowCount(), 3);
    // What was read from the file reads the same in a new run.
    const std::vector<kalimbra::CalculationRecord> reread =
        kalimbra::JournalFile{journal.path}.read();
    // Two calculations before the window opened and one after: the third must be in the file too,
    // not only on the screen.
    QCOMPARE(reread.size(), std::size_t{3});
    // Each is known by the catalogue's name of what it ran, whatever its caption.
    QCOMPARE(reread[0].action, std::string{"solveFirstDegree"});
    QCOMPARE(reread[1].action, std::string{"solveSecondDegree"});
}

// The list has room for the beginning of an answer only; the details hold all of it, wrapped,
// each answer typed in bold, each message exactly as it was shown.
void JournalWindowTest::readsEachAnswerWholeAndLetsItBeSelected() {
    JournalDesktop journal;
    const kalimbra::CalculationRecord solved = recorded("solveSecondDegree", {"2", "-3", "-2"});
    const QString message = kalimbra::toQString(solved.lastMessage());
    // Makes sure that the equation was solved, so the comparison below is with a real answer and
    // not with a refusal.
    QVERIFY(message.startsWith(QStringLiteral("Les solution de votre equations sont X1=")));
    journal.keep({solved, recorded("computeSpeed", {"1000", "Jean"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QTextEdit* details = detailsOf(window);
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(window));

    window->selectCalculation(0);
    QVERIFY(details->isVisible());
    QCOMPARE(linesOf(details).back(), message);
    // The lookup compares whole pieces, so "2" cannot be satisfied by "-2": each of the three
    // answers must stand in bold by itself.
    for (const char* typed : {"2", "-3", "-2"}) {
        const auto answer = formatOf(*details->document(), QString::fromUtf8(typed));
        QVERIFY2(answer && answer->fontWeight() == QFont::Bold, typed);
    }
    QVERIFY(details->lineWrapMode() != QTextEdit::NoWrap);
    // With wrapping on and no horizontal range, no part of a long message is out of reach to the
    // right.
    QCOMPARE(details->horizontalScrollBar()->maximum(), 0);

    // Selected and copied with the keyboard, as any text.
    details->setFocus();
    // Both keys go to the details, so their own selection is copied and not the calculations
    // chosen in the list.
    QTest::keyClick(details, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(details, Qt::Key_C, Qt::ControlModifier);
    // Only the end is compared, since the whole text is selected and the message is its last line.
    QVERIFY2(QGuiApplication::clipboard()->text().endsWith(message),
             qPrintable(QGuiApplication::clipboard()->text()));
}

void JournalWindowTest::theNewestIsChosenAndInViewOnOpeningAndAfterEachCalculation() {
    JournalDesktop journal;
    // More than the list shows at once.
    std::vector<kalimbra::CalculationRecord> earlier;
    // The first answers run from 1 to 60, so the calculations are not copies of one another.
    for (int i = 0; i < 60; ++i)
        earlier.push_back(recorded("solveFirstDegree", {std::to_string(i + 1), "-6"}));
    journal.keep(earlier);
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    kalimbra::JournalWindow* window = journal.open(math);
    QTreeView* entries = entriesOf(window);
    QVERIFY(entries);
    // Rows have a place in the viewport only once the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(entries->model()->rowCount(), 60);
    // Sixty rows are numbered 0 to 59, so the newest is 59.
    QCOMPARE(entries->currentIndex().row(), 59);
    QCOMPARE(selectedRows(entries), QList<int>{59});
    // The first row must be out of view: if all sixty fitted, finding the last one in view would
    // prove nothing.
    QVERIFY(!inView(entries, 0));
    QVERIFY(inView(entries, 59));
    QCOMPARE(linesOf(detailsOf(window)).back(), kalimbra::toQString(earlier.back().lastMessage()));

    // The view and the choice are both taken away from the end, so the checks below show that the
    // new calculation brings them back.
    entries->scrollToTop();
    window->selectCalculation(2);
    calculate(math, "Command2");
    QCOMPARE(entries->model()->rowCount(), 61);
    QCOMPARE(entries->currentIndex().row(), 60);
    // The choice made by hand is replaced, not added to: the new row alone is selected.
    QCOMPARE(selectedRows(entries), QList<int>{60});
    QVERIFY(inView(entries, 60));
    QVERIFY(linesOf(detailsOf(window)).front().endsWith(captionOf("Math", "Command2")));
}

void JournalWindowTest::copiesTheChosenCalculationsOrAll() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    calculate(math, "Command2");
    kalimbra::JournalWindow* window = journal.open(math);
    QTreeView* entries = entriesOf(window);
    auto* copy = window->findChild<QPushButton*>(QStringLiteral("copy"));
    QVERIFY(entries && copy);

    // Everything, once every calculation is chosen, or none.
    QTest::keyClick(entries, Qt::Key_A, Qt::ControlModifier);
    // The button acts on the list's selection, here both calculations; its text serves below as
    // the reference for copying all.
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString all = QGuiApplication::clipboard()->text();
    QVERIFY(all.contains(captionOf("Math", "Command3")));
    QVERIFY(all.contains(captionOf("Math", "Command2")));
    // In copied text an unanswered question ends right after its arrow, whereas the details write
    // words in that place.
    QVERIFY(all.contains(QStringLiteral("Saisissez la valeur de a → \n")));
    // With nothing selected, the button must copy everything. The clipboard is emptied first so
    // that the earlier text cannot pass for the new one.
    entries->clearSelection();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), all);

    // The one clicked, and by Ctrl+C in the list too.
    const QRect second = entries->visualRect(entries->model()->index(1, 0));
    // The row's rectangle is in the viewport's coordinates, so the click is sent to the viewport
    // and not to the list itself.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, second.center());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(entries, Qt::Key_C, Qt::ControlModifier);
    const QString chosen = QGuiApplication::clipboard()->text();
    QVERIFY(chosen.contains(captionOf("Math", "Command2")));
    QVERIFY2(!chosen.contains(captionOf("Math", "Command3")), qPrintable(chosen));
    // The second calculation is the last one, and it must be written the same way alone as among
    // the others, so the full text ends with it.
    QVERIFY2(all.endsWith(chosen), qPrintable(all + QStringLiteral("#") + chosen));
}

void JournalWindowTest::clearsOnlyOnceConfirmed() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    kalimbra::JournalWindow* window = journal.open(math);
    QVERIFY(window);
    auto* clear = window->findChild<QPushButton*>(QStringLiteral("clear"));
    QVERIFY(clear);

    QString asked;
    // Makes a handler for the button to press. The button is pressed only if the box offers No by
    // default; otherwise the box is closed, nothing is cleared, and the checks after the Yes fail.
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
    // The handler is set before the click, which does not return while the question is open.
    onNextModal(answer(QMessageBox::No));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(asked, QString::fromUtf8(kalimbra::CLEAR_QUESTION));
    // Refused, the clearing must leave both the list and the file alone; one could be emptied
    // without the other.
    QCOMPARE(entriesOf(window)->model()->rowCount(), 1);
    QCOMPARE(kalimbra::JournalFile{journal.path}.read().size(), std::size_t{1});

    onNextModal(answer(QMessageBox::Yes));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(entriesOf(window)->model()->rowCount(), 0);
    QVERIFY(kalimbra::JournalFile{journal.path}.read().empty());
    // With nothing left there is nothing to clear, so the button is off and the details hold no
    // trace of the calculation.
    QVERIFY(!clear->isEnabled());
    QVERIFY(detailsOf(window)->toPlainText().isEmpty());
}

void JournalWindowTest::theApplicationEndsAsBeforeWhateverTheJournalWindow() {
    JournalDesktop journal;
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    // Called directly, without waiting for the reading: only the window's being visible matters
    // here.
    journal.journal.showWindow(menu);
    QVERIFY(journal.journal.window()->isVisible());
    // Closing the journal window ends nothing.
    QTest::mouseClick(journal.journal.window()->findChild<QPushButton*>(QStringLiteral("close")),
                      Qt::LeftButton);
    QVERIFY(!journal.journal.window()->isVisible());
    // Closing the journal must not count as closing the application, although it is a window like
    // the others.
    QCOMPARE(journal.desktop.ends(), 0);
    // With the journal shown again, quitting from the menu still ends the application.
    journal.journal.showWindow(menu);
    // Return goes to the control that has the menu's focus. The end is waited for, as it need not
    // come within the key's handling.
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(journal.desktop.ends(), 1);
}

void JournalWindowTest::aJournalThatCannotBeWrittenIsSaidOnceAndCalculationsGoOn() {
    JournalDesktop journal;
    // The folder is blocked before the first calculation, so no write of this journal can have
    // succeeded.
    QVERIFY(journal.blockDirectory());
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    calculate(math, "Command3");
    // A copy taken now, to be compared at the end with what has been told by then.
    const std::vector<std::string> told = journal.desktop.recorded().told();
    QCOMPARE(told.size(), std::size_t{3});  // two answers and the journal's message between
    // The same answer before and after the complaint shows that the failure changed nothing, and
    // that it was not told a second time.
    QCOMPARE(told[0], told[2]);
    QVERIFY(told[1].find("n’a pas pu être enregistré") != std::string::npos);
    journal.journal.showWindow(math);
    // Both calculations are listed although the file could not take them, so they must come from
    // what the program holds in memory.
    QTRY_COMPARE(entriesOf(journal.journal.window())->model()->rowCount(), 2);
    QVERIFY(QTest::qWaitFor([&journal] { return !journal.journal.window()->isLoading(); }));
    // Opening the window, with its own attempt to read, must not repeat the complaint.
    QCOMPARE(journal.desktop.recorded().told(), told);
}

// A calculation kept without its outcome, as the program before outcomes wrote it, is run again:
// it has the graph of the same calculation made today, unless it was changed since.
void JournalWindowTest::theChosenCalculationsGraphShowsBesideTheListAndOnlyIfItHasOne() {
    kalimbra::CalculationRecord older = recorded("solveSumProduct", {"5", "6"});
    older.outcome.reset();
    // The titles are removed along with the outcome. Their absence must not count as a change, as
    // this record is expected to get its graph back.
    for (kalimbra::DialogLine& step : older.steps) step.title.clear();
    kalimbra::CalculationRecord edited = older;
    // One added space is enough to make the record differ from the same calculation run again,
    // which denies it a graph.
    edited.steps.back().text += " ";
    JournalDesktop journal;
    // By index: 0 is solved and has a graph, 1 and 2 fail on their answers, 3 has a number too
    // large to draw, 4 lacks its outcome but can be run again, and 5 lacks it and was changed.
    journal.keep({recorded("solveSecondDegree", {"2", "-3", "-2"}),
                  recorded("computeSpeed", {"abc"}), recorded("solveFirstDegree", {"x"}),
                  recorded("solveSecondDegree", {"1E300", "1", "1"}), older, edited});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    auto* panel = window->findChild<QWidget*>(QStringLiteral("graphPanel"));
    QVERIFY(panel);

    window->selectCalculation(0);
    QVERIFY(panel->isVisible());
    QVERIFY2(window->shownChart(), "the chart module did not load");
    // Beside the list, with room for the graph.
    QVERIFY(panel->width() >= 320);
    // The picture offered for copying must exist as soon as the chart shows.
    QVERIFY(!window->graphImage().isNull());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("copyImage")), Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    // Both sizes are in pixels, so they agree on a screen with two pixels to the point as well.
    QCOMPARE(copied.size(), window->graphImage().toImage().size());

    // Numbers too large for a useful drawing: the note alone, nothing to copy.
    window->selectCalculation(3);
    QVERIFY(panel->isVisible());
    // The panel stays without a chart, unlike for the failed calculations below, which lose the
    // panel itself.
    QVERIFY(!window->shownChart());
    auto* note = window->findChild<QLabel*>(QStringLiteral("graphNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("trop grands")), qPrintable(note->text()));
    // The button is off so that nobody copies an empty picture.
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("copyImage"))->isEnabled());

    window->selectCalculation(4);
    QVERIFY(panel->isVisible());
    // The chart can come only from running the calculation again, since its record has no outcome.
    QVERIFY(window->shownChart());

    // No graph and no empty frame for a calculation that failed, or that was changed since it
    // was kept without its outcome.
    for (const int index : {1, 2, 5}) {
        // After a calculation that had a chart, this also checks that the old chart does not stay
        // behind.
        window->selectCalculation(index);
        QVERIFY(!panel->isVisible());
        QVERIFY(!window->shownChart());
    }
}

// The working is that of the calculation's outcome, read and copied after the messages; a
// calculation kept without an outcome that running it again cannot give has none, and no frame.
void JournalWindowTest::
    theChosenCalculationsWorkingShowsUnderItsGraphAndIsCopiedAfterItsMessages() {
    const kalimbra::CalculationRecord solved = recorded("solveSecondDegree", {"2", "-3", "-2"});
    kalimbra::CalculationRecord edited = recorded("solveSumProduct", {"5", "6"});
    edited.outcome.reset();
    // Without this space, running 5 and 6 again would give the outcome back, and with it a
    // working.
    edited.steps.back().text += " ";
    JournalDesktop journal;
    journal.keep({solved, edited});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    auto* graph = window->findChild<QWidget*>(QStringLiteral("graphPanel"));
    auto* working = window->findChild<QTextEdit*>(QStringLiteral("working"));
    auto* copy = window->findChild<QPushButton*>(QStringLiteral("copy"));
    QVERIFY(graph && working && copy);
    // The expected lines are made straight from the outcome, so the window is compared with the
    // source of the working and not with fixed words.
    const std::vector<std::string> lines =
        kalimbra::workingOf(*solved.outcome, kalimbra::FRENCH_FORMAT);
    QVERIFY(!lines.empty());

    window->selectCalculation(0);
    QVERIFY(graph->isVisible() && working->isVisible());
    QStringList expected;
    for (const std::string& line : lines) expected << kalimbra::toQString(line);
    // Splitting at line ends checks that each line of the working is kept apart, in order, with
    // nothing added. Wrapping on the screen does not count.
    QCOMPARE(working->toPlainText().split(QLatin1Char('\n')), expected);
    QCOMPARE(working->accessibleName(), QStringLiteral("Démarche"));
    QVERIFY(working->isReadOnly());
    // Read only, the text must still be open to selection with the keyboard, for those who do not
    // use a mouse.
    QVERIFY(working->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // Under the graph, on the same side of the list.
    const QRect graphArea{graph->mapTo(window, QPoint{}), graph->size()};
    // Both rectangles are brought to the window's coordinates, as the two widgets may have
    // different parents.
    const QRect workingArea{working->mapTo(window, QPoint{}), working->size()};
    // bottom() is the last row of pixels inside the graph's panel, so a greater top means that the
    // two do not overlap.
    QVERIFY(workingArea.top() > graphArea.bottom());
    QVERIFY(workingArea.left() >=
            entriesOf(window)->mapTo(window, QPoint{}).x() + entriesOf(window)->width());

    // « Copier »: the dialogue's messages as before, then the working under its heading.
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // Built with the same function and the same form of date as the window's copy should use; any
    // difference in the messages shows at the start of the text.
    const QString messages = kalimbra::toQString(
        kalimbra::recordAsText(solved, kalimbra::toUtf8(kalimbra::shownWhen(solved.when))));
    QVERIFY2(copied.startsWith(messages), qPrintable(copied));
    // What follows the messages is the heading and then the working. Blank lines between them are
    // dropped before the comparison.
    QStringList after = copied.mid(messages.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!after.isEmpty());
    // The heading is indented by four spaces and has a narrow no-break space before its colon, as
    // French typography wants.
    QCOMPARE(after.takeFirst(), QStringLiteral("    Démarche\u202F:"));
    for (QString& line : after) {
        QVERIFY2(line.startsWith(QStringLiteral("        ")), qPrintable(line));
        // Each line is indented by eight spaces, twice the heading's four. Once removed, the lines
        // must equal those shown on the screen.
        line = line.mid(8);
    }
    QCOMPARE(after, expected);

    window->selectCalculation(1);
    QVERIFY(!working->isVisible());
    QVERIFY(!graph->isVisible());
    // The part that holds both the graph and the working must go too, or an empty frame would
    // remain beside the list.
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("beside"))->isVisible());
    QTest::mouseClick(copy, Qt::LeftButton);
    // The full text is compared, so a heading without a working under it would be noticed.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             kalimbra::toQString(kalimbra::recordAsText(
                 edited, kalimbra::toUtf8(kalimbra::shownWhen(edited.when)))));
}

void JournalWindowTest::readsTheFileOnceAnOpeningAwayFromThePaintingThread() {
    const kalimbra::CalculationRecord kept = recorded("solveFirstDegree", {"2", "-6"});
    // The test runs on the thread that paints, so its own thread is the one the reading must
    // avoid.
    const QThread* painting = QThread::currentThread();
    // Atomic because the reader writes these from another thread while the test reads them from
    // this one.
    std::atomic<int> reads{0};
    std::atomic<bool> readWhereItPaints{false};
    kalimbra::JournalWindow window{[&] {
                                       ++reads;
                                       if (QThread::currentThread() == painting)
                                           readWhereItPaints = true;
                                       return std::vector{kept};
                                   },
                                   {},
                                   kalimbra::FRENCH_FORMAT,
                                   {}};
    window.showOver(nullptr);
    // The result of the reading arrives through the event loop, so the test lets events run until
    // it is in.
    QTRY_VERIFY(!window.isLoading());
    QCOMPARE(reads.load(), 1);
    QVERIFY(!readWhereItPaints);
    QTreeView* entries = entriesOf(&window);
    QCOMPARE(entries->model()->rowCount(), 1);

    // Told of a calculation, or shown again while open, it reads nothing.
    window.showRecord(recorded("solveFirstDegree", {"3", "-6"}));
    window.showOver(nullptr);
    // Not waited for: a reading begun by showing the window again would still be under way and be
    // caught here.
    QVERIFY(!window.isLoading());
    QCOMPARE(reads.load(), 1);
    QCOMPARE(entries->model()->rowCount(), 2);

    // Each opening reads the file as it is then.
    window.close();
    window.showOver(nullptr);
    QTRY_VERIFY(!window.isLoading());
    QCOMPARE(reads.load(), 2);
    // The calculation told above is gone, as the reader returns only the one it holds: an opening
    // replaces the list and does not add to it.
    QCOMPARE(entries->model()->rowCount(), 1);
}

void JournalWindowTest::aWindowClosedOrDeletedWhileReadingIsLeftSafely() {
    // The gate that holds the reading back. It is declared before the windows and so outlives
    // them, which the reader needs, as it refers to it.
    std::atomic<bool> readable{false};
    const kalimbra::CalculationRecord kept = recorded("solveFirstDegree", {"2", "-6"});
    // The calculation is copied into the reader, while the gate is shared, so that the test can
    // open it from outside.
    const auto slowRead = [&readable, kept] {
        while (!readable) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::vector{kept};
    };
    int filesWorked = 0;
    const auto afterFileWork = [&filesWorked] { ++filesWorked; };

    kalimbra::JournalWindow closed{slowRead, {}, kalimbra::FRENCH_FORMAT, afterFileWork};
    closed.showOver(nullptr);
    // With the gate shut, the reading cannot have ended, so the window is surely closed in the
    // middle of it.
    QVERIFY(closed.isLoading());
    closed.close();
    // Opened only after the window was closed, so the result arrives at a window that no longer
    // shows.
    readable = true;
    QTRY_VERIFY(!closed.isLoading());
    QVERIFY(!closed.isVisible());
    // The closed window still takes what was read, but must not come back to the screen for it.
    QCOMPARE(entriesOf(&closed)->model()->rowCount(), 1);
    QCOMPARE(filesWorked, 1);

    // Shut again before the second window starts, or its reading could end before it is deleted.
    readable = false;
    // Made with new so that it can be deleted at a chosen moment, while its reading is held.
    auto* deleted =
        new kalimbra::JournalWindow{slowRead, {}, kalimbra::FRENCH_FORMAT, afterFileWork};
    deleted->showOver(nullptr);
    QVERIFY(deleted->isLoading());
    // The gate is opened from another thread because the deletion below may wait for the reading;
    // this thread could then never open it, and the test would hang.
    std::thread reading{[&readable] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        readable = true;
    }};
    delete deleted;
    // A std::thread must be joined before it is destroyed, or the program is terminated.
    reading.join();
    // Nothing read for the window can reach it any more.
    QTest::qWait(50);
    // Still the single call made for the first window: the deleted one must not have reported any
    // work.
    QCOMPARE(filesWorked, 1);
}

void JournalWindowTest::aMessageIsOnTheDiskBeforeItsBoxWaits() {
    // The answers give 2x - 6 = 0, hence the 3 expected below. The dialogs are declared before the
    // journal that uses them, so they are destroyed after it.
    DiskWatchingDialogs dialogs{{"2", "-6"}};
    JournalDesktop journal{&dialogs};
    // The path is known only once the journal exists, and is needed before the first calculation
    // tells its message.
    dialogs.path = journal.path;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    calculate(math, "Command3");
    const std::vector<std::string> told = kalimbra::messagesOf(dialogs.transcript());
    // Checks what was told first; were nothing told, the comparison below would be between two
    // empty lists and would pass.
    QCOMPARE(told, std::vector<std::string>{"La solution cherchee est  x= 3"});
    // For each message, the last one then in the file must be that same message, so it was written
    // before its box was shown.
    QCOMPARE(dialogs.onDiskWhenTold, told);
}

// The calculations a graph does not show have a picture in the same place, read out to those who
// cannot see it and copied like a graph; an equation brings its graph back.
void JournalWindowTest::aCalculationWithoutAGraphShowsItsPictureInstead() {
    const kalimbra::CalculationRecord orbit = recorded("computeSpeed", {"400000", "Spoutnik"});
    JournalDesktop journal;
    // By index: 0 has a picture, 1 has a graph, and 2 failed and has neither.
    journal.keep({orbit, recorded("solveSecondDegree", {"2", "-3", "-2"}),
                  recorded("computeSpeed", {"abc"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    auto* panel = window->findChild<QWidget*>(QStringLiteral("graphPanel"));
    auto* copyImage = window->findChild<QPushButton*>(QStringLiteral("copyImage"));
    auto* saveImage = window->findChild<QPushButton*>(QStringLiteral("saveImage"));
    QVERIFY(panel && copyImage && saveImage);
    // The figure is made here as well, so its description can be compared with what the window
    // gives to be read out.
    const std::optional<kalimbra::Figure> figure =
        kalimbra::figureOf(*orbit.outcome, kalimbra::FRENCH_FORMAT);
    QVERIFY2(figure && figure->drawable(), "the orbit has no picture");

    window->selectCalculation(0);
    QVERIFY(panel->isVisible());
    kalimbra::FigureView* shown = window->shownFigure();
    QVERIFY2(shown, "the picture module did not load");
    // The chart and the picture share one place, so just one of them may be reported as shown.
    QVERIFY(!window->shownChart());
    QWidget* view = shown->widget();
    QVERIFY(view->isVisible());
    // Room for the picture once the window has laid its parts out.
    QTRY_VERIFY(panel->height() > view->height() && view->width() >= 320);
    QCOMPARE(view->accessibleDescription(), kalimbra::toQString(figure->description));
    // Asked through the accessibility interface too, as this is the way a screen reader gets the
    // description.
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description),
             kalimbra::toQString(figure->description));
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("graphNote"))->isVisible());
    QVERIFY(copyImage->isEnabled() && saveImage->isEnabled());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copyImage, Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    // Compared with a fresh capture of the view itself: the copy must be the picture alone,
    // without the panel around it.
    QCOMPARE(copied.size(), view->grab().toImage().size());

    window->selectCalculation(1);
    QVERIFY(panel->isVisible());
    QVERIFY(window->shownChart());
    QVERIFY(!window->shownFigure());
    // The view is hidden and not destroyed, so this pointer may still be used after the change.
    QVERIFY(!view->isVisible());

    // A calculation that failed: neither a graph nor a picture, and no empty frame.
    window->selectCalculation(2);
    QVERIFY(!panel->isVisible());
    QVERIFY(!window->shownFigure() && !window->shownChart());

    window->selectCalculation(0);
    // The same view comes back, now that its calculation is chosen again.
    QCOMPARE(window->shownFigure(), shown);
    QVERIFY(!window->shownChart());
}

void JournalWindowTest::savingProposesANameForWhatIsShown_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("name");
    // The proposed name tells the two kinds apart: a graph has one name, a picture another.
    QTest::newRow("graph") << "solveSecondDegree" << QStringList{"2", "-3", "-2"}
                           << "graphique.png";
    QTest::newRow("picture") << "computeSpeed" << QStringList{"400000", "Spoutnik"} << "image.png";
}

// The file dialog proposes a name for what is shown, and the file saved holds it.
void JournalWindowTest::savingProposesANameForWhatIsShown() {
    QFETCH(QString, action);
    QFETCH(QStringList, answers);
    QFETCH(QString, name);
    std::vector<std::string> typed;
    for (const QString& answer : answers) typed.push_back(answer.toStdString());
    JournalDesktop journal;
    journal.keep({recorded(action.toStdString(), typed)});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    // Taken before the dialog opens, to have the size that the saved file must have.
    const QPixmap shown = window->graphImage();
    QVERIFY2(!shown.isNull(), "nothing shown to save");

    QTemporaryDir pictures;
    QString proposed;
    onNextModal([&](QWidget* dialog) {
        // An unexpected dialog is closed; the proposed name then stays empty and fails the
        // comparison.
        const auto parts = kalimbra::testing::fileDialogPartsOf(dialog);
        if (!parts) {
            dialog->close();
            return;
        }
        QFileDialog* files = parts->dialog;
        QLineEdit* edit = parts->name;
        // Read before anything is changed in the dialog, so it is really the window's proposal.
        proposed = edit->text();
        files->setDirectory(pictures.path());
        // Written again because changing the folder may change the field; the file then goes to
        // the temporary folder under the proposed name.
        edit->setText(proposed);
        QTest::mouseClick(parts->accept, Qt::LeftButton);
        // A dialog that did not accept would keep the click that opened it from returning.
        if (dialog->isVisible()) files->reject();
    });
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("saveImage")), Qt::LeftButton);
    QCOMPARE(proposed, name);
    // Loading the file proves more than its existence: the image is null if the file is missing or
    // cannot be read as a picture.
    const QImage saved(pictures.filePath(name));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), shown.toImage().size());
}

// Both act on the chosen calculations, as « Copier » does: there must be one. (Their place in
// the Tab order is the screen test's.)
void JournalWindowTest::printingAndExportingStandAfterCopyingOnceThereIsACalculation() {
    // The reader returns no calculation, so the buttons are first seen with an empty list.
    kalimbra::JournalWindow window{
        [] { return std::vector<kalimbra::CalculationRecord>{}; }, {}, kalimbra::FRENCH_FORMAT, {}};
    window.showOver(nullptr);
    QTRY_VERIFY(!window.isLoading());
    const struct {
        // Doubles as the name to find the button by and as the label of a failed check.
        const char* name;
        const char* caption;
    } added[] = {{"print", kalimbra::PRINT_BUTTON}, {"exportPdf", kalimbra::EXPORT_PDF_BUTTON}};
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("copy"));
    auto* clear = window.findChild<QPushButton*>(QStringLiteral("clear"));
    QVERIFY(copy && clear);
    for (const auto& each : added) {
        auto* button = window.findChild<QPushButton*>(QString::fromUtf8(each.name));
        QVERIFY2(button, each.name);
        QCOMPARE(button->text(), QString::fromUtf8(each.caption));
        QVERIFY2(!button->isEnabled(), each.name);
        // In the row of the window's buttons, between « Copier » and « Effacer l’historique ».
        QCOMPARE(button->geometry().center().y(), copy->geometry().center().y());
        QVERIFY(copy->geometry().right() < button->geometry().left());
        QVERIFY(button->geometry().right() < clear->geometry().left());
    }

    // One calculation told to the open window is enough to turn both buttons on, without a new
    // reading.
    window.showRecord(recorded("solveFirstDegree", {"2", "-6"}));
    for (const auto& each : added)
        QVERIFY2(window.findChild<QPushButton*>(QString::fromUtf8(each.name))->isEnabled(),
                 each.name);
}

void JournalWindowTest::ctrlPOpensThePrintDialogAndACancelPrintsNothing() {
    JournalDesktop journal;
    journal.keep({recorded("solveSecondDegree", {"2", "-3", "-2"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Taken before the dialog opens, so files that were already there are not blamed on this test.
    const QStringList printedBefore = printedFiles();

    QString shown;
    bool modalOverJournal = false;
    QPointer<QObject> watch = onNextModal([&](QWidget* dialog) {
        // The dialog's class is noted as text; if none opens, it stays empty and the check below
        // shows that.
        shown = QString::fromLatin1(dialog->metaObject()->className());
        // The parent may be a part of the journal, so its window is what is compared.
        modalOverJournal = dialog->isModal() && dialog->parentWidget() &&
                           dialog->parentWidget()->window() == window;
        // A dialog is refused through reject(), which is its cancelling; any other widget can only
        // be closed.
        if (auto* asked = qobject_cast<QDialog*>(dialog))
            asked->reject();
        else
            dialog->close();
    });
    // Whatever has the focus in the window.
    QTest::keyClick(entriesOf(window), Qt::Key_P, Qt::ControlModifier);
    // If no dialog came, the handler still waits and refers to variables that end with this test.
    delete watch.data();
    QVERIFY2(shown == QStringLiteral("QPrintDialog"), qPrintable(shown));
    QVERIFY(modalOverJournal);
    QCOMPARE(printedFiles(), printedBefore);
    QVERIFY(window->isVisible());
}

// « Exporter en PDF… » proposes « calculs.pdf » in the home folder; a folder that cannot be
// written is said with the printer's reason, and nothing is left under the name chosen.
void JournalWindowTest::anExportThatCannotBeWrittenIsSaidAndLeavesNothing() {
    JournalDesktop journal;
    journal.keep({recorded("solveFirstDegree", {"2", "-6"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    // A file where the folder would be: no one can write in it, whatever their rights.
    QTemporaryDir elsewhere;
    // With "dossier" a plain file, the path "dossier/calculs.pdf" can never be created. Removing
    // write rights would not stop an administrator.
    QFile blocking{elsewhere.filePath(QStringLiteral("dossier"))};
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const QString path = elsewhere.filePath(QStringLiteral("dossier/calculs.pdf"));

    // The handlers only fill this in, and the checks come after the dialogs have closed: a failed
    // check inside a handler would leave the handler alone, not the test.
    struct {
        QString title, folder, proposed, suffix, told;
        QStringList filters;
    } seen;
    QPointer<QObject> telling;
    onNextModal([&](QWidget* dialog) {
        const auto parts = kalimbra::testing::fileDialogPartsOf(dialog);
        if (!parts) {
            dialog->close();
            return;
        }
        QFileDialog* files = parts->dialog;
        QLineEdit* edit = parts->name;
        seen.title = files->windowTitle();
        seen.folder = files->directory().absolutePath();
        seen.proposed = edit->text();
        seen.suffix = files->defaultSuffix();
        seen.filters = files->nameFilters();
        // The message about the failure may open within the click on the accept button, so its
        // handler is set before it.
        telling = onNextModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            seen.told = message ? message->text() : QString{};
            box->close();
        });
        // A full path in the name field overrides the folder that the dialog shows.
        edit->setText(path);
        QTest::mouseClick(parts->accept, Qt::LeftButton);
        // If the dialog refuses the path and stays open, it is left, so that the test can reach
        // its checks.
        if (dialog->isVisible()) files->reject();
    });
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("exportPdf")), Qt::LeftButton);
    delete telling.data();
    QCOMPARE(seen.title, QString::fromUtf8(kalimbra::EXPORT_PDF_TITLE));
    QCOMPARE(seen.folder, QDir::homePath());
    QCOMPARE(seen.proposed, QString::fromUtf8(kalimbra::EXPORT_PDF_NAME));
    QCOMPARE(seen.suffix, QStringLiteral("pdf"));
    QCOMPARE(seen.filters, QStringList{QString::fromUtf8(kalimbra::EXPORT_PDF_FILTER)});
    // The first line is the program's own sentence and the lines after it give the reason.
    const QStringList told = seen.told.split(QLatin1Char('\n'));
    QCOMPARE(told.front(), QString::fromUtf8(kalimbra::PDF_NOT_EXPORTED));
    // The reason's words are not fixed here, only that there are some.
    QVERIFY2(!told.mid(1).join(QString{}).trimmed().isEmpty(), qPrintable(seen.told));
    QVERIFY(!QFileInfo::exists(path));
    // The file standing in the way must not have been written to in place of the PDF.
    QCOMPARE(QFileInfo(blocking.fileName()).size(), 0);
    QCOMPARE(kalimbra::JournalFile{journal.path}.read().size(), std::size_t{1});
}

// A graph, then a calculation that failed and has none.
void keepAGraphAndAFailure(JournalDesktop& journal) {
    // Index 0 has an image to copy and index 1 has none; the tests of the context menu rely on
    // this order.
    journal.keep(
        {recorded("solveSecondDegree", {"2", "-3", "-2"}), recorded("computeSpeed", {"abc"})});
}

void JournalWindowTest::itsContextMenuOffersTheImageOnlyWhenOneShows_data() {
    using kalimbra::testing::MenuWay;
    QTest::addColumn<int>("calculation");
    QTest::addColumn<MenuWay>("way");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("focused");
    const QString copyChosen = QStringLiteral("Copier le calcul choisi");
    // Opened with the keyboard, the menu starts on its first entry, so that the arrows and a
    // screen reader have a place to begin.
    QTest::newRow("graph, Menu key") << 0 << MenuWay::MenuKey << "on" << copyChosen;
    QTest::newRow("graph, Shift+F10") << 0 << MenuWay::ShiftF10 << "on" << copyChosen;
    // Opened with the mouse, the menu has no entry in focus, hence the empty name.
    QTest::newRow("no graph, right click") << 1 << MenuWay::RightClick << "off" << QString();
}

void JournalWindowTest::itsContextMenuOffersTheImageOnlyWhenOneShows() {
    QFETCH(int, calculation);
    QFETCH(kalimbra::testing::MenuWay, way);
    QFETCH(QString, image);
    QFETCH(QString, focused);
    JournalDesktop journal;
    keepAGraphAndAFailure(journal);
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    window->selectCalculation(calculation);

    // Must exist before the menu opens, as it gathers what the menu tells while it is shown.
    kalimbra::testing::PopupMenuReader reader;
    const QStringList entries = kalimbra::testing::popUpContextMenu(window, way).entries;
    // Each entry reads as its caption, an empty middle part and its state, so "Fermer||on" is an
    // entry that can be chosen. The image's entry stays in the menu when it is off.
    QCOMPARE(entries, (QStringList{QStringLiteral("Copier le calcul choisi||on"),
                                   QStringLiteral("Copier l’image||") + image,
                                   QStringLiteral("Fermer||on")}));
    QCOMPARE(reader.reading.name, QStringLiteral("Menu contextuel"));
    QVERIFY(reader.reading.listedByApplication);
    QCOMPARE(reader.reading.focusedEntry, focused);
    // Opening the menu without choosing an entry must leave the window as it was.
    QVERIFY(window->isVisible());
}

void JournalWindowTest::itsContextMenuCopiesAndCloses_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("copy the calculation") << QStringLiteral("Copier le calcul choisi");
    QTest::newRow("copy the image") << QStringLiteral("Copier l’image");
    QTest::newRow("close") << QStringLiteral("Fermer");
}

void JournalWindowTest::itsContextMenuCopiesAndCloses() {
    QFETCH(QString, entry);
    JournalDesktop journal;
    keepAGraphAndAFailure(journal);
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    // The calculation with a graph is chosen, so that the image's entry is on and can be tried
    // like the others.
    window->selectCalculation(0);
    QGuiApplication::clipboard()->clear();

    kalimbra::testing::popUpContextMenu(window, kalimbra::testing::MenuWay::MenuKey, entry);
    // What to expect is read from the entry itself: "Copier le calcul choisi" copies text, "Copier
    // l’image" an image, and "Fermer" neither.
    const bool copiesText = entry.contains(QStringLiteral("calcul"));
    const bool copiesImage = entry.contains(QStringLiteral("image"));
    // The clipboard was emptied before, so an entry that copies no text must leave none there.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             copiesText ? window->selectionAsText() : QString());
    // Guards the comparison above, which two empty texts would satisfy.
    QVERIFY(!copiesText || !window->selectionAsText().isEmpty());
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.isNull(), !copiesImage);
    QVERIFY(!copiesImage || copied.size() == window->graphImage().size());
    // Only the entry that closes may take the window off the screen.
    QCOMPARE(window->isVisible(), copiesText || copiesImage);
}

// Moved onto the questions under a calculation, the window shows, copies and prints that
// calculation, once however many of its rows are chosen.
void JournalWindowTest::aStepsRowStandsForItsCalculation() {
    const std::vector<kalimbra::CalculationRecord> kept{
        recorded("solveSecondDegree", {"2", "-3", "-2"}),
        recorded("computeSpeed", {"400000", "Spoutnik"})};
    kalimbra::JournalWindow window{[kept] { return kept; }, {}, kalimbra::FRENCH_FORMAT, {}};
    window.showOver(nullptr);
    QTRY_VERIFY(!window.isLoading());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTreeView* entries = entriesOf(&window);
    QTextEdit* details = detailsOf(&window);
    window.selectCalculation(0);
    // The text shown and the text copied for the calculation's own row are the references for its
    // questions' rows.
    const QString shown = details->toPlainText();
    const QString chosen = window.selectionAsText();
    QVERIFY(window.shownChart());

    // Opened, then down onto its questions: the first calculation still, whole.
    QTest::keyClick(entries, Qt::Key_Plus);
    QTest::keyClick(entries, Qt::Key_Down);
    // With Shift the selection is extended, so two questions of the same calculation are now
    // chosen.
    QTest::keyClick(entries, Qt::Key_Down, Qt::ShiftModifier);
    // Makes sure that the keys did reach the second question under the first calculation;
    // otherwise the checks below would pass on the calculation's own row.
    QCOMPARE(entries->currentIndex().parent().row(), 0);
    QCOMPARE(entries->currentIndex().row(), 1);
    QCOMPARE(details->toPlainText(), shown);
    QVERIFY(window.shownChart());
    // Two rows are chosen but they stand for one calculation, so its text must not be there twice.
    QCOMPARE(window.selectionAsText(), chosen);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(entries, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), chosen);
}

// A calculation rewritten as it goes on gains rows under it, shown at once when it is open.
void JournalWindowTest::aCalculationWrittenAgainShowsItsNewStepsUnderIt() {
    kalimbra::CalculationRecord whole = recorded("solveSecondDegree", {"2", "-3", "-2"});
    // Both records carry this id, so the second is the same calculation written again and not
    // another one.
    whole.id = "same";
    kalimbra::CalculationRecord begun = whole;
    // Cut to its first step, as a calculation that has only begun.
    begun.steps.resize(1);
    kalimbra::JournalWindow window{
        [begun] { return std::vector{begun}; }, {}, kalimbra::FRENCH_FORMAT, {}};
    window.showOver(nullptr);
    QTRY_VERIFY(!window.isLoading());
    QTreeView* entries = entriesOf(&window);
    const QModelIndex calculation = entries->model()->index(0, 0);
    // Opened while it has one step, and never opened again below: it must stay open through the
    // updates.
    entries->expand(calculation);

    // The record first grows to all its steps and then shrinks back to one, so rows must be
    // removed as well as added.
    for (const kalimbra::CalculationRecord& written : {whole, begun}) {
        window.showRecord(written);
        const int steps = static_cast<int>(written.steps.size());
        QCOMPARE(entries->model()->rowCount(calculation), steps);
        const QModelIndex last = entries->model()->index(steps - 1, 1, calculation);
        // The rectangle is empty for a row inside a closed parent, so this shows that the new step
        // is really displayed.
        QVERIFY(!entries->visualRect(last).isEmpty());
        // Nothing may stand below the last step: neither a row left from the longer record nor a
        // second calculation.
        QCOMPARE(entries->indexBelow(last), QModelIndex{});
    }
}

QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"

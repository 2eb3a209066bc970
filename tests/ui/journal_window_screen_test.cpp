// The journal window as a window among the others: whole on the screen, never lost minimised,
// walked with Tab in reading order, its graph and working readable beside the list, and never
// replacing a picture without asking.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>

#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/file_dialog_parts.h"
#include "support/journal_desktop.h"
#include "support/modal_driver.h"
#include "ui/graph_chart.h"

using kalimbra::testing::entriesOf;
using kalimbra::testing::JournalDesktop;
using kalimbra::testing::onNextModal;

namespace {

// Fixes the French format, so a test names only an action and the answers typed to it.
kalimbra::CalculationRecord recorded(std::string_view action, std::vector<std::string> answers) {
    return kalimbra::recordedCalculation(action, std::move(answers), kalimbra::FRENCH_FORMAT);
}

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Works on a copy of the frame, moved but never resized. In an area of 1024×768 at (0, 0), a
// 300×200 frame put bottom right gets its top left at (724, 568), as QRect counts its last pixel
// as inside.
QRect inCorner(QRect frame, QRect available, Corner corner) {
    switch (corner) {
        case Corner::TopLeft:
            frame.moveTopLeft(available.topLeft());
            break;
        case Corner::TopRight:
            frame.moveTopRight(available.topRight());
            break;
        case Corner::BottomLeft:
            frame.moveBottomLeft(available.bottomLeft());
            break;
        case Corner::BottomRight:
            frame.moveBottomRight(available.bottomRight());
            break;
    }
    return frame;
}

// The names of the widgets Tab goes through from the list until it comes back to it.
QStringList tabStops(const QWidget* entries) {
    QStringList stops;
    // Twelve steps are one more than the longest walk expected, eleven stops, so a walk that
    // misses the list ends and fails the comparison instead of looping.
    for (int step = 0; step < 12; ++step) {
        // The key goes to whatever has the focus, so the caller must have given it to the list
        // first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        // Without a focused widget there is nothing to send the next key to; the marker makes the
        // comparison fail readably.
        if (!focused) return stops << QStringLiteral("(nothing)");
        const QString name = focused->objectName().isEmpty()
                                 ? QString::fromLatin1(focused->metaObject()->className())
                                 : focused->objectName();
        // A hidden stop is marked, so it can never equal one of the plain names expected.
        stops << (focused->isVisible() ? name : QStringLiteral("(hidden) ") + name);
        // The list is noted before the walk ends, which is why "entries" closes each expected
        // list.
        if (focused == entries) break;
    }
    return stops;
}

}  // namespace

// QTest keeps a data column in QVariants, which need the type declared; the macro must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Corner)

class JournalWindowScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest pairs this slot with the one of the same name without "_data" and runs that one once
    // for each row; the two must be renamed together.
    void liesWholeOnTheScreenOverAWindowInAnyCorner_data();
    void liesWholeOnTheScreenOverAWindowInAnyCorner();
    void aMinimisedJournalComesBackAndCtrlHBringsItForward();
    void tabGoesInReadingOrderAndOnlyThroughWhatShows();
    void theWorkingShowsWholeUnderItsGraphAndTheListKeepsItsRoom();
    void savingThePictureAsksBeforeReplacingAFileNamedWithoutItsExtension();
};

void JournalWindowScreenTest::liesWholeOnTheScreenOverAWindowInAnyCorner_data() {
    // The column's name must match the variable that QFETCH reads.
    QTest::addColumn<Corner>("corner");
    QTest::newRow("top left") << Corner::TopLeft;
    QTest::newRow("top right") << Corner::TopRight;
    QTest::newRow("bottom left") << Corner::BottomLeft;
    QTest::newRow("bottom right") << Corner::BottomRight;
}

void JournalWindowScreenTest::liesWholeOnTheScreenOverAWindowInAnyCorner() {
    QFETCH(Corner, corner);
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math && math->screen());
    const QRect available = math->screen()->availableGeometry();
    // move() places the frame's corner, not the contents', so the frame's rectangle is the one to
    // compute with.
    math->move(inCorner(math->frameGeometry(), available, corner).topLeft());
    // The window system may move the window later; the journal must open over the place it really
    // reached.
    QTRY_VERIFY(available.contains(math->frameGeometry()));

    kalimbra::JournalWindow* window = journal.open(math);
    QVERIFY(window);
    // The frame's size can be trusted only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("(%1, %2) %3×%4 on (%5, %6) %7×%8")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(available.x())
                            .arg(available.y())
                            .arg(available.width())
                            .arg(available.height())));
    // Still over the window it was opened from.
    QVERIFY(window->frameGeometry().intersects(math->frameGeometry()));
}

void JournalWindowScreenTest::aMinimisedJournalComesBackAndCtrlHBringsItForward() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    kalimbra::JournalWindow* window = journal.open(math);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Nothing asks for the journal here: minimised, it has to come back by itself, once events
    // run.
    window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());

    // Ctrl+H in the window below shows it at once, whatever its state, with the keyboard. The
    // journal, restored, asks to be activated a moment later: the window below is asked again
    // until it has the keyboard.
    QTRY_VERIFY((math->activateWindow(), math->isActiveWindow()));
    // No events are awaited from here to the key: given time, the journal would restore itself, as
    // above, and Ctrl+H would prove nothing.
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->isMinimized());
    // The checks of its state do not wait, so the key's own handling must restore the journal;
    // only the activation, which the window system grants, is waited for.
    QTest::keyClick(math->focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A calculation kept without an outcome, that running it again cannot give, shows neither a graph
// nor a working.
void JournalWindowScreenTest::tabGoesInReadingOrderAndOnlyThroughWhatShows() {
    kalimbra::CalculationRecord edited = recorded("solveSumProduct", {"5", "6"});
    edited.outcome.reset();
    // The added space makes the last message differ from what running 5 and 6 again tells, so the
    // outcome cannot be recovered.
    edited.steps.back().text += " ";
    JournalDesktop journal;
    journal.keep({edited, recorded("solveSecondDegree", {"2", "-3", "-2"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QTreeView* entries = entriesOf(window);
    QVERIFY(entries);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The walks start from the list; the first one also ends there, ready for the second.
    QCOMPARE(QApplication::focusWidget(), entries);

    window->selectCalculation(1);
    QVERIFY2(window->shownChart(), "the chart module did not load");
    QCOMPARE(tabStops(entries),
             (QStringList{"details", "graph", "copyImage", "saveImage", "working", "copy", "print",
                          "exportPdf", "clear", "close", "entries"}));
    window->selectCalculation(0);
    QVERIFY(!window->shownChart());
    // The same walk without the graph, its two buttons and the working: seven stops in place of
    // eleven.
    QCOMPARE(tabStops(entries),
             (QStringList{"details", "copy", "print", "exportPdf", "clear", "close", "entries"}));
}

// Wherever the screen lets the window be (a 1024×768 screen, at one or two pixels to the point),
// the graph keeps room to be read, the working below it shows lines of words and a few of them,
// wraps rather than hiding its ends, and scrolls to its last line; the list keeps its share.
void JournalWindowScreenTest::theWorkingShowsWholeUnderItsGraphAndTheListKeepsItsRoom() {
    JournalDesktop journal;
    journal.keep({recorded("solveSecondDegree", {"2", "-3", "-2"}),
                  recorded("solveSystem2", {"1;1;3", "1;-1;1"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QTreeView* entries = entriesOf(window);
    QVERIFY(entries);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    // The splitter is reached as the list's grandparent; another container between them makes the
    // cast null and fails the check below. Its sizes set the list's least width: 1000 wide with a
    // handle of 5 gives 1000 * 2 / 5 - 5 = 395.
    const auto* splitter = qobject_cast<QSplitter*>(entries->parentWidget()->parentWidget());
    auto* working = window->findChild<QTextEdit*>(QStringLiteral("working"));
    QVERIFY(splitter && working);

    for (const int index : {1, 0}) {
        window->selectCalculation(index);
        QVERIFY2(window->shownChart(), "the chart module did not load");
        QVERIFY(working->isVisible());
        const QWidget* chart = window->shownChart()->widget();
        QVERIFY2(chart->width() >= 300 && chart->height() >= 220,
                 qPrintable(QDebug::toString(chart->size())));
        const QFontMetrics metrics = working->fontMetrics();
        QVERIFY2(working->viewport()->width() >= 30 * metrics.averageCharWidth(),
                 qPrintable(QDebug::toString(working->viewport()->size())));
        QVERIFY2(working->viewport()->height() >= 4 * metrics.lineSpacing(),
                 qPrintable(QDebug::toString(working->viewport()->size())));
        // The working's position is relative to its parent, so it is mapped to the window before
        // the two are compared.
        QVERIFY(window->rect().contains(QRect{working->mapTo(window, QPoint{}), working->size()}));
        // A scroll range of zero means that no line runs past the right edge.
        QCOMPARE(working->horizontalScrollBar()->maximum(), 0);
        // With the cursor at the end and scrolled to, its rectangle inside the viewport proves
        // that the last line can be reached.
        working->moveCursor(QTextCursor::End);
        working->ensureCursorVisible();
        QVERIFY(working->viewport()->rect().contains(working->cursorRect()));
        // Two parts of five for the list, as without a working.
        QVERIFY2(
            entries->width() >= splitter->width() * 2 / 5 - splitter->handleWidth(),
            qPrintable(QStringLiteral("%1 of %2").arg(entries->width()).arg(splitter->width())));
    }
}

void JournalWindowScreenTest::savingThePictureAsksBeforeReplacingAFileNamedWithoutItsExtension() {
    JournalDesktop journal;
    journal.keep({recorded("solveSecondDegree", {"2", "-3", "-2"})});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    QVERIFY2(window->shownChart(), "the chart module did not load");
    QTemporaryDir pictures;
    QFile existing(pictures.filePath(QStringLiteral("name.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // These bytes are the witness: a replaced file would no longer hold them.
    existing.write("kept");
    existing.close();

    QString asked;
    bool named = false;
    QPointer<QObject> confirmation;
    // Set before the click that opens the dialog, as that click returns only once the dialog is
    // closed.
    onNextModal([&](QWidget* dialog) {
        const auto parts = kalimbra::testing::fileDialogPartsOf(dialog);
        // Any other dialog is closed so that the test goes on; `named` stays false and tells of
        // it.
        if (!parts) {
            dialog->close();
            return;
        }
        QFileDialog* files = parts->dialog;
        QLineEdit* name = parts->name;
        files->setDirectory(pictures.path());
        // The name is typed without its extension, so the question comes only if the existing file
        // is looked for under the completed name.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("name"));
        named = true;
        // The question opens inside the click on the accept button, so its handler must be waiting
        // before that click.
        confirmation = onNextModal([&asked](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            asked = question ? question->text() : QStringLiteral("(not a question)");
            if (question)
                QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            else
                box->close();
        });
        QTest::mouseClick(parts->accept, Qt::LeftButton);
        // Answered No, the dialog stays for another name; it is left without one.
        if (dialog->isVisible()) files->reject();
    });
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("saveImage")), Qt::LeftButton);
    // If no question came, the handler still waits and refers to this test's variables. Once it is
    // gone the QPointer is null, and deleting null does nothing.
    delete confirmation.data();
    QVERIFY(named);
    QVERIFY2(asked.contains(QStringLiteral("name.png")), qPrintable(asked));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // The answer No must leave the old contents as they were.
    QCOMPARE(existing.readAll(), QByteArray("kept"));
}

QTEST_MAIN(JournalWindowScreenTest)
#include "journal_window_screen_test.moc"

// What a screen reader is given of the journal's list, through Qt's accessibility on the real
// window: each calculation a whole sentence, its questions with the answers typed and its result
// one level under it, the empty list said, and the focus telling the whole row it lands on.
#include <QAccessible>
#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include "core/number_format.h"
#include "scripted/recorded_calculation.h"
#include "support/journal_desktop.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"

using kalimbra::testing::entriesOf;

namespace {

// 14/12/2026 at 07:31 wherever the test runs: written with the offset of the local time.
std::string localMorning() {
    const QDateTime local(QDate(2026, 12, 14), QTime(7, 31));
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

kalimbra::CalculationRecord secondDegree() {
    return kalimbra::recordedCalculation("solveSecondDegree", {"2", "-3", "-2"},
                                         kalimbra::FRENCH_FORMAT, localMorning());
}

// The journal window over these calculations, read and shown.
class ShownJournal {
  public:
    explicit ShownJournal(std::vector<kalimbra::CalculationRecord> records)
        : window([records] { return records; }, {}, kalimbra::FRENCH_FORMAT, {}) {
        window.showOver(nullptr);
    }
    bool ready() {
        return QTest::qWaitFor([this] { return !window.isLoading(); });
    }
    QTreeView* entries() const { return entriesOf(&window); }
    QAccessibleInterface* list() const { return QAccessible::queryAccessibleInterface(entries()); }
    // The cell of the row shown at `row`, counting the rows opened under a calculation.
    QAccessibleInterface* cell(int row, int column) const {
        QAccessibleTableInterface* table = list()->tableInterface();
        return table ? table->cellAt(row, column) : nullptr;
    }

    kalimbra::JournalWindow window;
};

// The date as the list writes it.
QString calculationSaid() {
    return QStringLiteral("Calcul du ") +
           QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat) +
           QStringLiteral(" à 07 h 31\u202F: équation du second degré");
}

// What a screen reader reads of the row the focus is on: the cell a focus event names.
QString focusedText(const ShownJournal& journal) {
    QAccessibleInterface* focused = journal.list()->focusChild();
    return focused ? focused->text(QAccessible::Name) : QString{};
}

}  // namespace

class JournalAccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void aCalculationsRowSaysItWholeInEveryCell();
    void itsQuestionsAnswersAndResultAreReadUnderIt();
    void anEmptyListSaysSo();
    void theFocusTellsTheWholeRowItLandsOn();
};

void JournalAccessibilityTest::aCalculationsRowSaysItWholeInEveryCell() {
    ShownJournal journal{{secondDegree()}};
    QVERIFY(journal.ready());
    QAccessibleInterface* list = journal.list();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Tree);
    for (int column = 0; column < 2; ++column) {
        QAccessibleInterface* cell = journal.cell(0, column);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::TreeItem);
        QCOMPARE(cell->text(QAccessible::Name), calculationSaid());
    }
    const QAccessible::State state = journal.cell(0, 0)->state();
    QVERIFY(state.expandable);
    QVERIFY(!state.expanded);
    // Closed: nothing under it is shown to be read.
    QCOMPARE(journal.list()->tableInterface()->rowCount(), 1);
}

void JournalAccessibilityTest::itsQuestionsAnswersAndResultAreReadUnderIt() {
    const kalimbra::CalculationRecord solved = secondDegree();
    ShownJournal journal{{solved}};
    QVERIFY(journal.ready());
    QVERIFY(QTest::qWaitForWindowActive(&journal.window));
    // Opened from the keyboard, as any tree.
    QTest::keyClick(journal.entries(), Qt::Key_Right);
    QVERIFY(journal.cell(0, 0)->state().expanded);
    const QString colon = QStringLiteral("\u202F: ");
    const QStringList said{
        QStringLiteral("Question") + colon + QStringLiteral("Saisissez la valeur de a — réponse") +
            colon + QStringLiteral("2"),
        QStringLiteral("Question") + colon + QStringLiteral("Saisissez la valeur de b — réponse") +
            colon + QStringLiteral("-3"),
        QStringLiteral("Question") + colon + QStringLiteral("Saisissez la valeur de c — réponse") +
            colon + QStringLiteral("-2"),
        QStringLiteral("Résultat") + colon + kalimbra::toQString(solved.lastMessage()),
    };
    QCOMPARE(journal.list()->tableInterface()->rowCount(), 1 + said.size());
    for (int step = 0; step < said.size(); ++step)
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = journal.cell(step + 1, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), said[step]);
            QCOMPARE(cell->role(), QAccessible::TreeItem);
            QVERIFY(!cell->state().expandable);
        }
}

void JournalAccessibilityTest::anEmptyListSaysSo() {
    ShownJournal journal{{}};
    QVERIFY(journal.ready());
    const QString none = QStringLiteral("aucun calcul");
    QCOMPARE(journal.list()->text(QAccessible::Description), none);
    journal.window.showRecord(secondDegree());
    QVERIFY(journal.list()->text(QAccessible::Description).isEmpty());
}

// Qt names the cell of the new current row in its focus event, when a screen reader listens:
// whichever cell it is, it says its whole row.
void JournalAccessibilityTest::theFocusTellsTheWholeRowItLandsOn() {
    const kalimbra::CalculationRecord solved = secondDegree();
    ShownJournal journal{{solved, solved}};
    QVERIFY(journal.ready());
    QVERIFY(QTest::qWaitForWindowActive(&journal.window));
    QTreeView* entries = journal.entries();
    QCOMPARE(QApplication::focusWidget(), entries);

    const struct {
        Qt::Key key;
        QString said;
    } moves[] = {
        {Qt::Key_Up, calculationSaid()},
        {Qt::Key_Plus, calculationSaid()},
        {Qt::Key_Down,
         QStringLiteral("Question\u202F: Saisissez la valeur de a — réponse\u202F: 2")},
        {Qt::Key_Right,
         QStringLiteral("Question\u202F: Saisissez la valeur de a — réponse\u202F: 2")},
        {Qt::Key_End, calculationSaid()},
    };
    for (const auto& move : moves) {
        QTest::keyClick(entries, move.key);
        QCOMPARE(focusedText(journal), move.said);
    }
    QCOMPARE(entries->currentIndex().row(), 1);
}

QTEST_MAIN(JournalAccessibilityTest)
#include "journal_accessibility_test.moc"

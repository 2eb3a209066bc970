// What every window gets beyond its design, checked once over the list of windows: a context
// menu by mouse and keyboard, Ctrl+H for the journal, and the last answer to copy.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "shell/window_list.h"
#include "support/journal_desktop.h"
#include "support/popup_menu.h"
#include "support/popup_menu_reading.h"
#include "ui/qt_text.h"
#include "ui/window_extras.h"

using kalimbra::testing::JournalDesktop;
using kalimbra::testing::MenuWay;
using kalimbra::testing::popUpContextMenu;

// Opens windows on a desktop that has a journal and checks the extras they share: the context
// menu, the journal shortcut and the copying of the last answer. Tables built from the list of
// windows repeat the menu and shortcut tests for each window, so a new window is covered once it
// is listed. Each test makes its own JournalDesktop, so no answer is left over from another test.
// The menu is opened and read by popUpContextMenu, whose entries carry text, shortcut and state.
Q_DECLARE_METATYPE(MenuWay)

namespace {

const QString COPY_ENTRY = QString::fromUtf8(kalimbra::COPY_LAST_ANSWER);
const QString JOURNAL_ENTRY = QString::fromUtf8(kalimbra::SHOW_JOURNAL);

}  // namespace

class WindowExtrasTest : public QObject {
    Q_OBJECT
  private slots:
    void contextMenuOffersTheAnswerAndTheJournal_data();
    void contextMenuOffersTheAnswerAndTheJournal();
    void ctrlHOpensTheJournalAndTheWindowStays_data() { kalimbra::testing::addWindowRows(); }
    void ctrlHOpensTheJournalAndTheWindowStays();
    void theLastAnswerIsCopiedFromAnyWindow();
    void readersFindTheMenuNamedListedAndItsFirstEntryFocused_data();
    void readersFindTheMenuNamedListedAndItsFirstEntryFocused();
};

void WindowExtrasTest::contextMenuOffersTheAnswerAndTheJournal_data() {
    QTest::addColumn<std::string_view>("window");
    QTest::addColumn<MenuWay>("way");
    for (const kalimbra::WindowTable* table : kalimbra::allWindows()) {
        // A string_view cannot be joined to a literal with + and need not end in a zero, which the
        // row name needs; hence the copy. Each window gives three rows, one for each way of
        // opening the menu.
        const std::string name{table->name};
        QTest::newRow((name + " right click").c_str()) << table->name << MenuWay::RightClick;
        QTest::newRow((name + " Menu key").c_str()) << table->name << MenuWay::MenuKey;
        QTest::newRow((name + " Shift+F10").c_str()) << table->name << MenuWay::ShiftF10;
    }
}

void WindowExtrasTest::contextMenuOffersTheAnswerAndTheJournal() {
    QFETCH(std::string_view, window);
    QFETCH(MenuWay, way);
    JournalDesktop journal;
    QWidget* opened = journal.desktop.open(window);
    QVERIFY(opened);
    // Remembered so that the last check can tell whether the focus came back to the same widget
    // after the menu closed.
    QWidget* focusedAtStart = opened->focusWidget();
    const QStringList entries = popUpContextMenu(opened, way).entries;
    // Only the last two entries are compared, since a window may put its own before them, as the
    // index does. The size is checked first because the slice starts at size - 2. An entry reads
    // text|shortcut|state, so "||off" means no shortcut and not available.
    QVERIFY2(entries.size() >= 2, qPrintable(entries.join(QLatin1Char(';'))));
    // No answer yet to copy.
    QCOMPARE(entries.mid(entries.size() - 2),
             (QStringList{COPY_ENTRY + QStringLiteral("||off"),
                          JOURNAL_ENTRY + QStringLiteral("|Ctrl+H|on")}));
    QCOMPARE(journal.desktop.windows().loadedWindow(window), opened);
    QCOMPARE(opened->focusWidget(), focusedAtStart);
}

void WindowExtrasTest::ctrlHOpensTheJournalAndTheWindowStays() {
    QFETCH(std::string_view, window);
    JournalDesktop journal;
    QWidget* opened = journal.desktop.open(window);
    QVERIFY(opened);
    // Sent to the widget that has the focus, as real typing would be, so the shortcut must work
    // from there and not just from the window itself.
    QTest::keyClick(opened->focusWidget(), Qt::Key_H, Qt::ControlModifier);
    kalimbra::JournalWindow* journalWindow = journal.journal.window();
    QVERIFY(journalWindow);
    QVERIFY(journalWindow->isVisible());
    // The journal must be a separate window that leaves the others usable; a modal one would block
    // the calculation it is opened beside.
    QVERIFY(!journalWindow->isModal());
    QVERIFY(journalWindow->isWindow());
    QCOMPARE(journal.desktop.windows().loadedWindow(window), opened);
    QVERIFY(opened->isVisible());
    QCOMPARE(journal.desktop.ends(), 0);
    // Opening the journal must not run a calculation either: no question or message was recorded.
    QVERIFY(journal.desktop.recorded().transcript().empty());
}

void WindowExtrasTest::theLastAnswerIsCopiedFromAnyWindow() {
    JournalDesktop journal;
    QWidget* math = journal.desktop.open("Math");
    QVERIFY(math);
    // Every question is answered with the empty text, so the calculation ends on a message.
    QTest::mouseClick(math->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    // Checked first, because back() on an empty list is undefined behaviour.
    QVERIFY(!journal.desktop.recorded().told().empty());
    const QString answer = kalimbra::toQString(journal.desktop.recorded().told().back());
    QCOMPARE(kalimbra::toQString(journal.journal.lastAnswer()), answer);

    // A known other text, so that the final comparison can succeed only if the menu entry replaced
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    // The third argument is the entry to choose once the menu is open; the list still returns the
    // entries, where copying is now on.
    const QStringList entries = popUpContextMenu(math, MenuWay::RightClick, COPY_ENTRY).entries;
    QVERIFY(entries.contains(COPY_ENTRY + QStringLiteral("||on")));
    QCOMPARE(QGuiApplication::clipboard()->text(), answer);
}

void WindowExtrasTest::readersFindTheMenuNamedListedAndItsFirstEntryFocused_data() {
    QTest::addColumn<std::string_view>("window");
    QTest::addColumn<MenuWay>("way");
    // The entry expected to have the focus when the menu opens; an empty text stands for none.
    QTest::addColumn<QString>("focused");
    const QString maths = QString::fromUtf8("Mathématiques");
    // The index window has entries of its own before the two shared ones, so the focus falls on
    // its first, the mathematics.
    QTest::newRow("menu, Menu key") << std::string_view{"index"} << MenuWay::MenuKey << maths;
    QTest::newRow("menu, Shift+F10") << std::string_view{"index"} << MenuWay::ShiftF10 << maths;
    // Nothing to copy yet: the first entry that can be chosen is the journal.
    QTest::newRow("maths, Menu key")
        << std::string_view{"Math"} << MenuWay::MenuKey << JOURNAL_ENTRY;
    QTest::newRow("chemistry, Shift+F10")
        << std::string_view{"Chimie"} << MenuWay::ShiftF10 << JOURNAL_ENTRY;
    // Under the mouse, no entry is chosen before the mouse moves.
    QTest::newRow("maths, right click")
        << std::string_view{"Math"} << MenuWay::RightClick << QString();
}

void WindowExtrasTest::readersFindTheMenuNamedListedAndItsFirstEntryFocused() {
    QFETCH(std::string_view, window);
    QFETCH(MenuWay, way);
    QFETCH(QString, focused);
    JournalDesktop journal;
    QWidget* opened = journal.desktop.open(window);
    QVERIFY(opened);
    // The reader is made before the menu opens, since its reading is filled while the menu is up
    // and checked after popUpContextMenu has returned.
    kalimbra::testing::PopupMenuReader reader;
    QVERIFY(!popUpContextMenu(opened, way).entries.isEmpty());
    QVERIFY(reader.reading.shown);
    QCOMPARE(reader.reading.name, QStringLiteral("Menu contextuel"));
    QVERIFY(reader.reading.listedByApplication);
    // Opened by key, the menu must have an entry in focus at once, or a screen reader would have
    // nothing to announce.
    QCOMPARE(reader.reading.focusedEntry, focused);
}

QTEST_MAIN(WindowExtrasTest)
#include "window_extras_test.moc"

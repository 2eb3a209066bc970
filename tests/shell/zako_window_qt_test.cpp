// The author page on real widgets: its clock-driven texts in real locale formats, a visit
// that keeps what it showed, and the introduction clear of "Sortir".
// Wording kept as users know it, misspellings included.
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "support/fixed_desktop.h"
#include "support/locale_afternoon.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/qt_window_manager.h"

using namespace kalimbra::testing;

namespace {

const QString ATTENTION =
    "Attention il est tres tard, si vous avez pas encore dormis, arretez de travaillez et dormez "
    "un peu, le repos est tres important pour vous !";

// Searches the page and everything below it by object name. A null page or an absent label both
// give null, so callers verify the result once before using it.
QLabel* label(QWidget* page, const char* name) {
    return page ? page->findChild<QLabel*>(name) : nullptr;
}

// Asks for the role the label paints its text with, rather than assuming a fixed one, so the
// answer is the colour the palette holds for that text.
QColor textColour(const QLabel* label) {
    return label->palette().color(label->foregroundRole());
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot named before the suffix. Q_OBJECT in a source file needs the .moc include at the
// end.
class ZakoWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void introductionEndsAboveSortir();
    void dateAndTimeInTheUsersFormats_data();
    void dateAndTimeInTheUsersFormats();
    void withoutInjectionThePageReadsTheSystemClock();
    void smallHoursGreetingStaysRedUntilLeftThenAFreshVisitIsYellow();
};

void ZakoWindowQtTest::introductionEndsAboveSortir() {
    FixedDesktop desktop;
    QWidget* page = desktop.open(std::string_view{"ZAKO"});
    QVERIFY(page);
    QLabel* introduction = label(page, "Label1");
    auto* sortir = page->findChild<QWidget*>("Command1");
    // A failed QVERIFY returns from the slot, so both pointers can be used below.
    QVERIFY(introduction && sortir);
    // "Sortir" covers the bottom right of the label; the text must end above it.
    QVERIFY(sortir->geometry().intersects(introduction->geometry()));
    // The room from the top of the label to the top of the button: with the label at y 100 and the
    // button at y 400, the text may take 300 pixels.
    const int clearHeight = sortir->y() - introduction->y();
    // The height the wrapped text takes at the label's present width, which depends on the font in
    // use.
    const int needed = introduction->heightForWidth(introduction->width());
    QVERIFY2(needed <= clearHeight, qPrintable(QString("%1 > %2").arg(needed).arg(clearHeight)));
}

// Both rows show one moment, 13 December 2024 at 14:05:09. Since 13 cannot be a month, a swapped
// day and month would show.
void ZakoWindowQtTest::dateAndTimeInTheUsersFormats_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Aujourd'huit c'est le, 13/12/2024\nIl est, 14:05:09";
    // The blank before PM is the locale data's own.
    QTest::newRow("en_US") << "en_US"
                           << "Aujourd'huit c'est le, 12/13/24\nIl est, " +
                                  kalimbra::testing::afternoonWithSeconds(QLocale("en_US"));
}

void ZakoWindowQtTest::dateAndTimeInTheUsersFormats() {
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    // The locale is the second argument, so the dialog answers have to be spelled out before it.
    FixedDesktop desktop{DialogAnswers::Recorded, QLocale(locale)};
    QWidget* page = desktop.open(std::string_view{"ZAKO"});
    QLabel* dateAndTime = label(page, "Label2");
    // Covers the page too, because label() gives null for a null page.
    QVERIFY(dateAndTime);
    QCOMPARE(dateAndTime->text(), shown);
    // Both lines are seen, one below the other, inside the label.
    QVERIFY(dateAndTime->heightForWidth(dateAndTime->width()) <= dateAndTime->height());
    // The greeting stays French under both locales; 14:05 falls in the stretch from 13:00 to
    // 16:59.
    QCOMPARE(label(page, "Label3")->text(), QString{"Bon apres midi"});
}

void ZakoWindowQtTest::withoutInjectionThePageReadsTheSystemClock() {
    RecordingDialogs dialogs;
    // Given just the dialogs and a callback that does nothing: no clock and no format is handed
    // over. The moment shown is therefore unknown, and the checks below keep to the fixed parts of
    // the text.
    kalimbra::QtWindowManager windows{dialogs, [] {}};
    windows.show(std::string_view{"ZAKO"});
    QWidget* page = windows.loadedWindow(std::string_view{"ZAKO"});
    QVERIFY(label(page, "Label2") && label(page, "Label3"));
    const QString dateAndTime = label(page, "Label2")->text();
    QVERIFY2(dateAndTime.startsWith("Aujourd'huit c'est le, "), qPrintable(dateAndTime));
    QVERIFY2(dateAndTime.contains("\nIl est, "), qPrintable(dateAndTime));
    // The designed caption is the control's own name, so any other text shows that the load step
    // has run.
    QVERIFY(label(page, "Label3")->text() != "Label3");
}

// Follows the page through three moments: opened at 4:30, shown again at 5:01, then left and
// opened anew at 9:00.
void ZakoWindowQtTest::smallHoursGreetingStaysRedUntilLeftThenAFreshVisitIsYellow() {
    FixedDesktop desktop;
    // Set before the page is opened, as the texts are made from the clock while it loads.
    desktop.clock().reading = {2024, 12, 14, 4, 30, 0};
    // A QPointer turns null when its widget is destroyed, which is what tells further down that
    // the first page is gone.
    QPointer<QWidget> early = desktop.open(std::string_view{"ZAKO"});
    QLabel* greeting = label(early, "Label3");
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), ATTENTION);
    QCOMPARE(textColour(greeting), QColor(0xFF0000));

    // Past 5:00 the page still shows what it showed when it was opened.
    desktop.clock().reading = {2024, 12, 14, 5, 1, 0};
    desktop.windows().show(std::string_view{"ZAKO"});
    // Showing a page that is already open must bring back the same widget. A page loaded anew at
    // 5:01 would greet with a yellow "Bonjour".
    QCOMPARE(desktop.windows().loadedWindow(std::string_view{"ZAKO"}), early);
    QCOMPARE(greeting->text(), ATTENTION);
    QCOMPARE(textColour(greeting), QColor(0xFF0000));

    clickThroughWindow(early, "Command1");
    QWidget* menu = desktop.windows().loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    // The menu has to be the active window before the next click goes through it.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The clock is moved before the click, because the new page takes its reading as it opens.
    desktop.clock().reading = {2024, 12, 14, 9, 0, 0};
    clickThroughWindow(menu, "Image1");
    QWidget* fresh = desktop.windows().loadedWindow(std::string_view{"ZAKO"});
    // A widget handed to deleteLater lives until its deletion is processed, so pending deletions
    // are run before the old page is checked.
    flushDeletions();
    QVERIFY(early.isNull());
    // Looked up again in the new page: the earlier pointer belonged to a label that went with the
    // old one.
    greeting = label(fresh, "Label3");
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), QString{"Bonjour"});
    QCOMPARE(textColour(greeting), QColor(0xFFFF00));
    // The date and time are fresh as well, not only the greeting.
    QCOMPARE(label(fresh, "Label2")->text(),
             QString{"Aujourd'huit c'est le, 14/12/2024\nIl est, 09:00:00"});
}

// Supplies main() with an application object, which widgets need. The .moc include must follow the
// class it describes.
QTEST_MAIN(ZakoWindowQtTest)
#include "zako_window_qt_test.moc"

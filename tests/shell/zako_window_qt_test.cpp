// The author page built headless by the Qt window manager: its look, its clock-driven texts
// in real locale formats, and the ways in and out.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "shell/zako_window.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_window_manager.h"

using kalimbra::LocalDateTime;
using namespace kalimbra::testing;

namespace {

// A clock that stands still at whatever the test sets.
class SettableClock : public kalimbra::Clock {
  public:
    LocalDateTime reading{2024, 12, 13, 14, 5, 9};
    LocalDateTime now() override { return reading; }
};

// wording kept as users know it
const QString ATTENTION =
    "Attention il est tres tard, si vous avez pas encore dormis, arretez de travaillez et dormez "
    "un peu, le repos est tres important pour vous !";

}  // namespace

class ZakoWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void windowHasCaptionNoIconOfItsOwnAndFixedClientSize();
    void backgroundIsThePortraitUnscaled();
    void controlsHaveTheirPixelGeometry_data();
    void controlsHaveTheirPixelGeometry();
    void controlsHaveTheirFontsAndColours_data();
    void controlsHaveTheirFontsAndColours();
    void sortirHasACyanFaceAndTheOnlyFocus();
    void introductionFitsItsBox();
    void dateAndTimeInTheUsersFormats_data();
    void dateAndTimeInTheUsersFormats();

    void withoutInjectionThePageReadsTheSystemClock();
    void smallHoursGreetingStaysRedUntilLeftThenAFreshVisitIsYellow();
    void menuPictureOpensThePageAndSortirReturnsWithoutMessage();
    void closeBoxEndsTheApplication();

  private:
    void openZako(const QLocale& locale);
    template <class W = QWidget>
    W* control(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    SettableClock clock_;
    std::unique_ptr<kalimbra::LocaleDateTimeFormat> format_;
    RecordingDialogs dialogs_;
    std::unique_ptr<kalimbra::QtWindowManager> windows_;
    QPointer<QWidget> window_;
    int ends_ = 0;
};

void ZakoWindowQtTest::openZako(const QLocale& locale) {
    windows_.reset();
    flushDeletions();
    format_ = std::make_unique<kalimbra::LocaleDateTimeFormat>(locale);
    windows_ = std::make_unique<kalimbra::QtWindowManager>(
        dialogs_, [this] { ++ends_; }, kalimbra::LoadContext{clock_, *format_});
    windows_->show(std::string_view{"ZAKO"});
    window_ = windows_->loadedWindow(std::string_view{"ZAKO"});
}

void ZakoWindowQtTest::init() {
    ends_ = 0;
    clock_.reading = {2024, 12, 13, 14, 5, 9};
    openZako(QLocale("fr_FR"));
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void ZakoWindowQtTest::cleanup() {
    windows_.reset();
    dialogs_.told.clear();
    flushDeletions();
}

void ZakoWindowQtTest::windowHasCaptionNoIconOfItsOwnAndFixedClientSize() {
    QCOMPARE(window_->objectName(), QString{"ZAKO"});
    QCOMPARE(window_->windowTitle().toStdString(), kalimbra::zakoCaption());
    const QString mismatch = fixedToolWindowMismatch(*window_, {548, 422});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(!window_->testAttribute(Qt::WA_SetWindowIcon));
    QCOMPARE(window_->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void ZakoWindowQtTest::backgroundIsThePortraitUnscaled() {
    // Points clear of every control show the picture's own pixels at the same places.
    const QString mismatch =
        unscaledPictureMismatch(*window_, kalimbra::Picture::ZakoPortrait, {640, 480},
                                {{3, 3}, {150, 150}, {545, 200}, {3, 418}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ZakoWindowQtTest::controlsHaveTheirPixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Sortir") << "Command1" << QRect(320, 398, 217, 19);
    QTest::newRow("greeting") << "Label3" << QRect(224, 0, 313, 65);
    QTest::newRow("date and time") << "Label2" << QRect(224, 88, 313, 41);
    QTest::newRow("introduction") << "Label1" << QRect(8, 280, 537, 129);
}

void ZakoWindowQtTest::controlsHaveTheirPixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(geometry));
}

void ZakoWindowQtTest::controlsHaveTheirFontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("text");  // labels only
    QTest::newRow("Sortir") << "Command1" << 12.0 << QColor();
    QTest::newRow("greeting") << "Label3" << 12.0 << QColor(0xFFFF00);
    QTest::newRow("date and time") << "Label2" << 12.0 << QColor(0x00FFFF);
    QTest::newRow("introduction") << "Label1" << 11.25 << QColor(0x0000FF);
}

void ZakoWindowQtTest::controlsHaveTheirFontsAndColours() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(QColor, text);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.family(), QString{"Times New Roman"});
    // fontconfig gives the metric-compatible face when Times New Roman itself is absent.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved == "Times New Roman" || resolved == "Liberation Serif", qPrintable(resolved));
    QCOMPARE(font.pointSizeF(), points);
    QVERIFY(font.bold() && font.italic());
    QVERIFY(widget->toolTip().isEmpty());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->palette().color(label->foregroundRole()), text);
        QVERIFY(!label->autoFillBackground());
        QVERIFY(label->wordWrap());
    }
}

void ZakoWindowQtTest::sortirHasACyanFaceAndTheOnlyFocus() {
    auto* sortir = control<QPushButton>("Command1");
    QVERIFY(sortir);
    QCOMPARE(sortir->text(), QString{"Sortir"});
    const QImage face = sortir->grab().toImage();
    QCOMPARE(QColor(face.pixel(4, 4)), QColor(0x00FFFF));
    // It overlaps the introduction and stays above it.
    QVERIFY(sortir->geometry().intersects(control("Label1")->geometry()));
    QCOMPARE(window_->childAt(sortir->geometry().center()), sortir);
    QCOMPARE(QApplication::focusWidget(), sortir);
    for (QWidget* widget : window_->findChildren<QWidget*>())
        if (widget != sortir) QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

void ZakoWindowQtTest::introductionFitsItsBox() {
    auto* introduction = control<QLabel>("Label1");
    QVERIFY(introduction);
    QCOMPARE(introduction->text().toStdString(), kalimbra::zakoIntroduction());
    // The text ends above "Sortir", which covers the bottom right of the label.
    const int clearHeight = control("Command1")->y() - introduction->y();
    const int needed = introduction->heightForWidth(introduction->width());
    QVERIFY2(needed <= clearHeight, qPrintable(QString("%1 > %2").arg(needed).arg(clearHeight)));
}

void ZakoWindowQtTest::dateAndTimeInTheUsersFormats_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Aujourd'huit c'est le, 13/12/2024\nIl est, 14:05:09";
    QTest::newRow("en_US") << "en_US"
                           << "Aujourd'huit c'est le, 12/13/24\nIl est, 2:05:09 PM";
}

void ZakoWindowQtTest::dateAndTimeInTheUsersFormats() {
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    openZako(QLocale(locale));
    QVERIFY(window_);
    auto* dateAndTime = control<QLabel>("Label2");
    QVERIFY(dateAndTime);
    QCOMPARE(dateAndTime->text(), shown);
    // Both lines are seen, one below the other, inside the label.
    QVERIFY(dateAndTime->heightForWidth(dateAndTime->width()) <= dateAndTime->height());
    QCOMPARE(control<QLabel>("Label3")->text(), QString{"Bon apres midi"});
}

void ZakoWindowQtTest::withoutInjectionThePageReadsTheSystemClock() {
    windows_.reset();
    flushDeletions();
    kalimbra::QtWindowManager windows{dialogs_, [] {}};
    windows.show(std::string_view{"ZAKO"});
    QWidget* page = windows.loadedWindow(std::string_view{"ZAKO"});
    QVERIFY(page);
    const QString dateAndTime = page->findChild<QLabel*>("Label2")->text();
    QVERIFY2(dateAndTime.startsWith("Aujourd'huit c'est le, "), qPrintable(dateAndTime));
    QVERIFY2(dateAndTime.contains("\nIl est, "), qPrintable(dateAndTime));
    QVERIFY(page->findChild<QLabel*>("Label3")->text() != "Label3");
}

void ZakoWindowQtTest::smallHoursGreetingStaysRedUntilLeftThenAFreshVisitIsYellow() {
    clock_.reading = {2024, 12, 14, 4, 30, 0};
    openZako(QLocale("fr_FR"));
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto* greeting = control<QLabel>("Label3");
    QCOMPARE(greeting->text(), ATTENTION);
    QCOMPARE(greeting->palette().color(greeting->foregroundRole()), QColor(0xFF0000));

    // Past 5:00 the page still shows what it showed when it was opened.
    clock_.reading = {2024, 12, 14, 5, 1, 0};
    QPointer<QWidget> early = window_;
    windows_->show(std::string_view{"ZAKO"});
    QCOMPARE(windows_->loadedWindow(std::string_view{"ZAKO"}), early);
    QCOMPARE(greeting->text(), ATTENTION);
    QCOMPARE(greeting->palette().color(greeting->foregroundRole()), QColor(0xFF0000));

    clickThroughWindow(window_, "Command1");
    QWidget* menu = windows_->loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    clock_.reading = {2024, 12, 14, 9, 0, 0};
    clickThroughWindow(menu, "Image1");
    window_ = windows_->loadedWindow(std::string_view{"ZAKO"});
    QVERIFY(window_);
    flushDeletions();
    QVERIFY(early.isNull());
    greeting = control<QLabel>("Label3");
    QCOMPARE(greeting->text(), QString{"Bonjour"});
    QCOMPARE(greeting->palette().color(greeting->foregroundRole()), QColor(0xFFFF00));
    QCOMPARE(control<QLabel>("Label2")->text(),
             QString{"Aujourd'huit c'est le, 14/12/2024\nIl est, 09:00:00"});
}

void ZakoWindowQtTest::menuPictureOpensThePageAndSortirReturnsWithoutMessage() {
    windows_->unload(std::string_view{"ZAKO"});
    windows_->show(std::string_view{"index"});
    QPointer<QWidget> menu = windows_->loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));

    clickThroughWindow(menu, "Image1");
    QPointer<QWidget> page = windows_->loadedWindow(std::string_view{"ZAKO"});
    QVERIFY(page);
    QVERIFY(!windows_->loadedWindow(std::string_view{"index"}));
    QVERIFY(QTest::qWaitForWindowActive(page));

    clickThroughWindow(page, "Command1");
    QVERIFY(dialogs_.told.empty());
    QVERIFY(!windows_->loadedWindow(std::string_view{"ZAKO"}));
    QWidget* freshMenu = windows_->loadedWindow(std::string_view{"index"});
    QVERIFY(freshMenu);
    QVERIFY(freshMenu->isVisible());
    QTest::qWait(0);
    QCOMPARE(ends_, 0);
    flushDeletions();
    QVERIFY(menu.isNull());
    QVERIFY(page.isNull());
}

void ZakoWindowQtTest::closeBoxEndsTheApplication() {
    QPointer<QWidget> page = window_;
    page->close();
    QTRY_COMPARE(ends_, 1);
    QVERIFY(dialogs_.told.empty());
    QVERIFY(!windows_->loadedWindow(std::string_view{"ZAKO"}));
    QVERIFY(!windows_->loadedWindow(std::string_view{"index"}));
    flushDeletions();
    QVERIFY(page.isNull());
}

QTEST_MAIN(ZakoWindowQtTest)
#include "zako_window_qt_test.moc"

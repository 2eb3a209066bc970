// The Math window built headless by the Qt window manager, and the way to it and back.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "math/math_window.h"
#include "shell/window_manager.h"
#include "support/dialog_scripts.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"

using kalimbra::testing::clickThroughWindow;
using kalimbra::testing::onNextModal;
using namespace kalimbra::testing;

namespace {}  // namespace

class MathWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void windowHasCaptionIconAndFixedClientSize();
    void backgroundIsTheStreaksUnscaled();
    void controlsHaveTheirPixelGeometry_data();
    void controlsHaveTheirPixelGeometry();
    void buttonsHaveTheirCaptionsTooltipsAndFaces_data();
    void buttonsHaveTheirCaptionsTooltipsAndFaces();
    void sortirUsesTheDefaultFont();
    void labelsShowThePictureThroughTheirText_data();
    void labelsShowThePictureThroughTheirText();
    void focusStartsOnSortirAndFollowsTheTabOrder();

    void menuOpensMathAndSortirSaysFarewellBeforeAFreshMenu();
    void closeBoxEndsWithoutMessage();
    void systemButtonRunsItsDialogueThroughRealDialogs();

  private:
    template <class W = QWidget>
    W* control(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    kalimbra::testing::RecordingDialogs dialogs_;
    std::unique_ptr<kalimbra::QtWindowManager> windows_;
    QWidget* window_ = nullptr;
};

void MathWindowQtTest::init() {
    windows_ = std::make_unique<kalimbra::QtWindowManager>(dialogs_, [] {});
    windows_->show(std::string_view{"Math"});
    window_ = windows_->loadedWindow(std::string_view{"Math"});
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void MathWindowQtTest::cleanup() {
    windows_.reset();
    dialogs_.told.clear();
    flushDeletions();
}

void MathWindowQtTest::windowHasCaptionIconAndFixedClientSize() {
    QCOMPARE(window_->objectName(), QString{"Math"});
    QCOMPARE(window_->windowTitle(), QString{"- KALIMBRA PLUS - MAths -"});
    const QString mismatch = fixedToolWindowMismatch(*window_, {593, 376});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void MathWindowQtTest::backgroundIsTheStreaksUnscaled() {
    // Points clear of every control show the picture's own pixels at the same places.
    const QString mismatch =
        unscaledPictureMismatch(*window_, kalimbra::Picture::MathStreaks, {800, 600},
                                {{3, 3}, {589, 200}, {200, 373}, {300, 100}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void MathWindowQtTest::controlsHaveTheirPixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Equations") << "Label1" << QRect(48, 112, 137, 25);
    QTest::newRow("introduction") << "Label4" << QRect(8, 16, 577, 73);
    QTest::newRow("SORTIR") << "Command1" << QRect(40, 352, 537, 17);
    QTest::newRow("second degree") << "Command2" << QRect(24, 248, 169, 89);
    QTest::newRow("six equations") << "Command8" << QRect(224, 280, 161, 25);
    QTest::newRow("modulus") << "Command14" << QRect(416, 304, 161, 33);
}

void MathWindowQtTest::controlsHaveTheirPixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(geometry));
}

void MathWindowQtTest::buttonsHaveTheirCaptionsTooltipsAndFaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QColor>("face");
    QTest::newRow("Command1") << "Command1"
                              << "SORTIR !"
                              << "Cliquez ici pour sortir !" << QColor(0x00FFFF);
    QTest::newRow("Command2") << "Command2" << QString::fromUtf8("a X\xC2\xB2 + bX + c = 0")
                              << "Resolution d'equations du second degre dans C"
                              << QColor(0x00FF00);
    QTest::newRow("Command4") << "Command4"
                              << "2 equations a 2 inconnues"
                              << "Resolution de syseme de 2 equations lineaires a deux inconnues"
                              << QColor(0xFFFF00);
    QTest::newRow("Command9")
        << "Command9"
        << "Somme - Produit !"
        << "Resolution de systeme ou la somme et le produit des inconnue sont connues"
        << QColor(0xFFFF00);
    QTest::newRow("Command13") << "Command13"
                               << "Rapport"
                               << "fait le rapport de deux nombre complexe" << QColor(0xFF0000);
}

void MathWindowQtTest::buttonsHaveTheirCaptionsTooltipsAndFaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QColor, face);
    auto* button = control<QPushButton>(name.toLatin1());
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tooltip);
    const QImage shown = button->grab().toImage();
    QCOMPARE(QColor(shown.pixel(4, 4)), face);
    if (name != "Command1") {
        QCOMPARE(button->font().family(), QString{"Times New Roman"});
        QCOMPARE(button->font().pointSizeF(), 9.75);
        QVERIFY(button->font().bold() && button->font().italic());
    }
}

void MathWindowQtTest::sortirUsesTheDefaultFont() {
    auto* sortir = control<QPushButton>("Command1");
    QVERIFY(sortir);
    QCOMPARE(sortir->font().family(), QApplication::font().family());
    QCOMPARE(sortir->font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(!sortir->font().italic());
}

void MathWindowQtTest::labelsShowThePictureThroughTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("centred");
    QTest::newRow("Equations") << "Label1"
                               << "Equations" << QColor(0x00FF00) << 14.25 << true;
    QTest::newRow("Systemes") << "Label2"
                              << "Systemes" << QColor(0xFFFF00) << 14.25 << true;
    QTest::newRow("Nombres Coplexes") << "Label3"
                                      << "Nombres Coplexes" << QColor(0xFF0000) << 14.25 << true;
    QTest::newRow("introduction") << "Label4"
                                  << QString::fromStdString(kalimbra::mathIntroduction())
                                  << QColor(0x80FFFF) << 9.75 << false;
}

void MathWindowQtTest::labelsShowThePictureThroughTheirText() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(double, points);
    QFETCH(bool, centred);
    auto* label = control<QLabel>(name.toLatin1());
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(label->foregroundRole()), colour);
    QCOMPARE(label->font().family(), QString{"Times New Roman"});
    QCOMPARE(label->font().pointSizeF(), points);
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->alignment().testFlag(Qt::AlignHCenter), centred);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(label->toolTip().isEmpty());
}

void MathWindowQtTest::focusStartsOnSortirAndFollowsTheTabOrder() {
    QCOMPARE(QApplication::focusWidget(), control("Command1"));
    QStringList visited;
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Command2", "Command3", "Command4", "Command5", "Command6",
                                   "Command7", "Command8", "Command9", "Command11", "Command12",
                                   "Command13", "Command14", "Command1"}));
}

void MathWindowQtTest::menuOpensMathAndSortirSaysFarewellBeforeAFreshMenu() {
    windows_.reset();
    flushDeletions();
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    int ends = 0;
    kalimbra::QtWindowManager windows{dialogs, [&ends] { ++ends; }};
    dialogs.setParentSource([&windows] { return windows.dialogParent(); });

    windows.show(std::string_view{"index"});
    QPointer<QWidget> menu = windows.loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    clickThroughWindow(menu, "Label2");
    QPointer<QWidget> math = windows.loadedWindow(std::string_view{"Math"});
    QVERIFY(math);
    QVERIFY(!windows.loadedWindow(std::string_view{"index"}));
    QVERIFY(QTest::qWaitForWindowActive(math));
    QCOMPARE(QApplication::focusWidget(), math->findChild<QWidget*>("Command1"));

    QString title, text;
    bool mathVisibleMeanwhile = false;
    confirmNextMessage(title, text, [&] { mathVisibleMeanwhile = math && math->isVisible(); });
    clickThroughWindow(math, "Command1");

    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text.toStdString(), kalimbra::mathFarewell());
    QVERIFY(mathVisibleMeanwhile);
    QVERIFY(!windows.loadedWindow(std::string_view{"Math"}));
    QWidget* freshMenu = windows.loadedWindow(std::string_view{"index"});
    QVERIFY(freshMenu);
    QVERIFY(freshMenu->isVisible());
    QTest::qWait(0);
    QCOMPARE(ends, 0);
    flushDeletions();
    QVERIFY(menu.isNull());
    QVERIFY(math.isNull());
}

void MathWindowQtTest::closeBoxEndsWithoutMessage() {
    windows_.reset();
    flushDeletions();
    kalimbra::testing::RecordingDialogs dialogs;
    int ends = 0;
    kalimbra::QtWindowManager windows{dialogs, [&ends] { ++ends; }};
    windows.show(std::string_view{"index"});
    QWidget* menu = windows.loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    clickThroughWindow(menu, "Label2");
    QWidget* math = windows.loadedWindow(std::string_view{"Math"});
    QVERIFY(math);

    math->close();
    QTest::qWait(0);
    QVERIFY(dialogs.told.empty());
    QVERIFY(!windows.loadedWindow(std::string_view{"Math"}));
    QVERIFY(!windows.loadedWindow(std::string_view{"index"}));
    QCOMPARE(ends, 1);
}

void MathWindowQtTest::systemButtonRunsItsDialogueThroughRealDialogs() {
    windows_.reset();
    flushDeletions();
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    kalimbra::QtWindowManager windows{dialogs, [] {}};
    dialogs.setParentSource([&windows] { return windows.dialogParent(); });
    windows.show(std::string_view{"Math"});
    QWidget* math = windows.loadedWindow(std::string_view{"Math"});
    QVERIFY(math);
    QVERIFY(QTest::qWaitForWindowActive(math));

    QStringList prompts;
    QString title, text;
    answerQuestions({"0,1;0,2;0,3", "0,3 -0,1 0,1"}, prompts,
                    [&] { confirmNextMessage(title, text); });
    clickThroughWindow(math, "Command4");

    QCOMPARE(prompts,
             (QStringList{
                 "Equation 1 : a x + b y = c. Saisissez a;b;c separes par des points-virgules.",
                 "Equation 2 : a x + b y = c. Saisissez a;b;c separes par des points-virgules."}));
    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text,
             QString{"La solution du systeme est :\nx= 0,714285714285714\ny= 1,14285714285714"});
    QCOMPARE(windows.loadedWindow(std::string_view{"Math"}), math);
}

QTEST_MAIN(MathWindowQtTest)
#include "math_window_qt_test.moc"

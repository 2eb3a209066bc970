// The Physique window built headless by the Qt window manager, and the way to it and back.
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "physics/physique_window.h"
#include "support/dialog_scripts.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"
#include "window/farewells.h"

using kalimbra::testing::clickThroughWindow;
using kalimbra::testing::onNextModal;
using namespace kalimbra::testing;

namespace {}  // namespace

class PhysiqueWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void windowHasCaptionIconAndFixedClientSize();
    void backgroundIsTheMoonUnscaled();
    void controlsHaveTheirPixelGeometry_data();
    void controlsHaveTheirPixelGeometry();
    void controlsHaveTheTableCaptionsAndTooltips_data();
    void controlsHaveTheTableCaptionsAndTooltips();
    void satelliteTextIsBlueOverThePicture();
    void focusStartsOnSortirAndFollowsTheTabOrder();
    void keyboardLeavesRightAfterShow();

    void menuOpensPhysiqueAndSortirSaysFarewellBeforeAFreshMenu();
    void vitesseRunsItsDialogueThroughRealDialogs();
    void closeBoxEndsTheApplicationWithoutMessage_data();
    void closeBoxEndsTheApplicationWithoutMessage();

  private:
    template <class W = QWidget>
    W* control(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    kalimbra::testing::RecordingDialogs dialogs_;
    std::unique_ptr<kalimbra::QtWindowManager> windows_;
    QWidget* window_ = nullptr;
    int ends_ = 0;
};

void PhysiqueWindowQtTest::init() {
    ends_ = 0;
    windows_ = std::make_unique<kalimbra::QtWindowManager>(dialogs_, [this] { ++ends_; });
    windows_->show(std::string_view{"Physique"});
    window_ = windows_->loadedWindow(std::string_view{"Physique"});
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void PhysiqueWindowQtTest::cleanup() {
    windows_.reset();
    dialogs_.told.clear();
    flushDeletions();
}

void PhysiqueWindowQtTest::windowHasCaptionIconAndFixedClientSize() {
    QCOMPARE(window_->objectName(), QString{"Physique"});
    QCOMPARE(window_->windowTitle(), QString{"- KALIMBRA PLUS - Satellites -"});
    const QString mismatch = fixedToolWindowMismatch(*window_, {529, 373});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void PhysiqueWindowQtTest::backgroundIsTheMoonUnscaled() {
    // Points clear of every control show the picture's own pixels at the same places.
    const QString mismatch =
        unscaledPictureMismatch(*window_, kalimbra::Picture::PhysiqueMoon, {800, 600},
                                {{3, 3}, {525, 120}, {4, 370}, {340, 140}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PhysiqueWindowQtTest::controlsHaveTheirPixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Acceleration") << "Command1" << QRect(8, 160, 161, 73);
    QTest::newRow("Energie") << "Command2" << QRect(360, 160, 161, 73);
    QTest::newRow("Vitesse") << "Command6" << QRect(88, 240, 161, 73);
    QTest::newRow("SORTIR") << "Command4" << QRect(168, 328, 161, 41);
    QTest::newRow("satellite text") << "Label1" << QRect(8, 16, 513, 73);
}

void PhysiqueWindowQtTest::controlsHaveTheirPixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(geometry));
}

void PhysiqueWindowQtTest::controlsHaveTheTableCaptionsAndTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QColor>("face");
    QTest::newRow("Command1") << "Command1"
                              << "Acceleration"
                              << "Calcule l'acceleration d'un satellite !" << QColor(0x00FF00);
    QTest::newRow("Command5") << "Command5"
                              << "Periode"
                              << "Calcule la periode de d'evolution d'un satellite !"
                              << QColor(0xFFFF00);
    QTest::newRow("Command2")
        << "Command2"
        << "Energie"
        << "Calcule les energies cinetique, potentielle et mecanique d'un satellite !"
        << QColor(0xFF0000);
    QTest::newRow("Command6") << "Command6"
                              << "Vitesse"
                              << "Calcule la vitesse d'un satellite !" << QColor(0x00FF00);
    QTest::newRow("Command3") << "Command3"
                              << "Position"
                              << "Calcule l'altitude d'un satellite !" << QColor(0xFFFF00);
    QTest::newRow("Command4") << "Command4"
                              << "SORTIR !"
                              << "Clique ici pour sortir" << QColor(0xFF0000);
}

void PhysiqueWindowQtTest::controlsHaveTheTableCaptionsAndTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QColor, face);
    auto* button = control<QPushButton>(name.toLatin1());
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->font().family(), QString{"Times New Roman"});
    QCOMPARE(button->font().pointSizeF(), 9.75);
    QVERIFY(button->font().bold() && button->font().italic());
    const QImage shown = button->grab().toImage();
    QCOMPARE(QColor(shown.pixel(4, 4)), face);
}

void PhysiqueWindowQtTest::satelliteTextIsBlueOverThePicture() {
    auto* label = control<QLabel>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text().toStdString(), kalimbra::satelliteText());
    QVERIFY(label->text().startsWith(QString(6, u' ') + "Un satellite"));
    QVERIFY(label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(label->foregroundRole()), QColor(0x0000FF));
    QCOMPARE(label->font().pointSizeF(), 9.0);
    QVERIFY(label->font().bold() && !label->font().italic());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(label->toolTip().isEmpty());
}

void PhysiqueWindowQtTest::focusStartsOnSortirAndFollowsTheTabOrder() {
    QCOMPARE(QApplication::focusWidget(), control("Command4"));
    QStringList visited;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"Command1", "Command2", "Command3", "Command5", "Command6", "Command4"}));
}

void PhysiqueWindowQtTest::keyboardLeavesRightAfterShow() {
    QPointer<QWidget> physique = window_;
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QCOMPARE(dialogs_.told, std::vector<std::string>{kalimbra::helpOfferFarewell()});
    QVERIFY(!windows_->loadedWindow(std::string_view{"Physique"}));
    QVERIFY(windows_->loadedWindow(std::string_view{"index"}));
    QTest::qWait(0);
    QCOMPARE(ends_, 0);
    flushDeletions();
    QVERIFY(physique.isNull());
}

void PhysiqueWindowQtTest::menuOpensPhysiqueAndSortirSaysFarewellBeforeAFreshMenu() {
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
    clickThroughWindow(menu, "Label3");
    QPointer<QWidget> physique = windows.loadedWindow(std::string_view{"Physique"});
    QVERIFY(physique);
    QVERIFY(!windows.loadedWindow(std::string_view{"index"}));
    QVERIFY(QTest::qWaitForWindowActive(physique));

    QString title, text;
    bool physiqueVisibleMeanwhile = false;
    confirmNextMessage(title, text,
                       [&] { physiqueVisibleMeanwhile = physique && physique->isVisible(); });
    clickThroughWindow(physique, "Command4");

    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text.toStdString(), kalimbra::helpOfferFarewell());
    QVERIFY(physiqueVisibleMeanwhile);
    QVERIFY(!windows.loadedWindow(std::string_view{"Physique"}));
    QWidget* freshMenu = windows.loadedWindow(std::string_view{"index"});
    QVERIFY(freshMenu);
    QVERIFY(freshMenu->isVisible());
    QTest::qWait(0);
    QCOMPARE(ends, 0);
    flushDeletions();
    QVERIFY(menu.isNull());
    QVERIFY(physique.isNull());
}

void PhysiqueWindowQtTest::vitesseRunsItsDialogueThroughRealDialogs() {
    windows_.reset();
    flushDeletions();
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    kalimbra::QtWindowManager windows{dialogs, [] {}};
    dialogs.setParentSource([&windows] { return windows.dialogParent(); });
    windows.show(std::string_view{"Physique"});
    QWidget* physique = windows.loadedWindow(std::string_view{"Physique"});
    QVERIFY(physique);
    QVERIFY(QTest::qWaitForWindowActive(physique));

    QStringList prompts;
    QString title, text;
    answerQuestions({"9608000", "Sat"}, prompts, [&] { confirmNextMessage(title, text); });
    clickThroughWindow(physique, "Command6");

    QCOMPARE(prompts.size(), 2);
    QVERIFY(prompts.front().startsWith("Quelle est la distance qui seppart votre satellite"));
    QCOMPARE(prompts.back(), QString{"Comment s'appelle votre satellite ?"});
    QCOMPARE(text, QString{"Le satellite Sat a pour vitesse 5000m/s"});
    QCOMPARE(windows.loadedWindow(std::string_view{"Physique"}), physique);
}

void PhysiqueWindowQtTest::closeBoxEndsTheApplicationWithoutMessage_data() {
    QTest::addColumn<bool>("byEvent");
    QTest::newRow("close") << false;
    QTest::newRow("close event") << true;
}

void PhysiqueWindowQtTest::closeBoxEndsTheApplicationWithoutMessage() {
    QFETCH(bool, byEvent);
    QPointer<QWidget> physique = window_;
    if (byEvent) {
        QCloseEvent close;
        QApplication::sendEvent(window_, &close);
    } else {
        window_->close();
    }
    QTest::qWait(0);
    QCOMPARE(ends_, 1);
    QVERIFY(dialogs_.told.empty());
    QVERIFY(!windows_->loadedWindow(std::string_view{"Physique"}));
    QVERIFY(!windows_->loadedWindow(std::string_view{"index"}));
    flushDeletions();
    QVERIFY(physique.isNull());
}

QTEST_MAIN(PhysiqueWindowQtTest)
#include "physique_window_qt_test.moc"

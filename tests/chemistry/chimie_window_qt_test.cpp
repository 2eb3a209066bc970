// The `Chimie` window built headless by the Qt window manager, and the way to it and back.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "chemistry/chimie_window.h"
#include "support/dialog_scripts.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/colour_button.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"
#include "window/farewells.h"

using kalimbra::testing::clickThroughWindow;
using kalimbra::testing::onNextModal;
using kalimbra::testing::RecordingDialogs;
using kalimbra::testing::scaled;

namespace {

// Pixel lengths of the 96-dpi design on the screen in use.

// The windows and dialogs of one run of the program, counting how often it would end.
struct Desktop {
    explicit Desktop(kalimbra::Dialogs& dialogs) : windows(dialogs, [this] { ++ends; }) {}

    QWidget* showAndWait(std::string_view id) {
        windows.show(id);
        QWidget* window = windows.loadedWindow(id);
        return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
    }

    int ends = 0;
    kalimbra::QtWindowManager windows;
};

// Lets the deferred work of a handled event run: deletions and the manager's end check.
void finishEvent() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class ChimieWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void windowHasCaptionAndFixedClientSize();
    void windowShowsTheUnscaledBandsPicture();
    void controlsHaveTheirPixelGeometry_data();
    void controlsHaveTheirPixelGeometry();
    void buttonsHaveTheirFaces_data();
    void buttonsHaveTheirFaces();
    void legendIsWhiteTransparentAndWraps();
    void focusStartsAtTheAlcoholButtonAndFollowsTheTabOrder();
    void enterRightAfterOpeningBurnsAnAlcohol();
    void buttonsRunTheirActions_data();
    void buttonsRunTheirActions();
    void menuOpensChimieAndSortirBringsAFreshMenu();
    void reopenedFromTheMenuStartsAgainOnTheAlcoholButton();
    void closeBoxEndsTheApplicationWithoutMessage();
};

void ChimieWindowQtTest::windowHasCaptionAndFixedClientSize() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString{"Chimie"});
    QCOMPARE(window->windowTitle(), QString{"- KALIMBRA PLUS - CHIMIE"});
    const QString mismatch = kalimbra::testing::fixedToolWindowMismatch(*window, {552, 341});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ChimieWindowQtTest::windowShowsTheUnscaledBandsPicture() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    // Points clear of every control show the picture's own pixels at the same places.
    const QString mismatch = kalimbra::testing::unscaledPictureMismatch(
        *window, kalimbra::Picture::ChimieBands, {800, 600}, {{3, 3}, {60, 200}, {545, 335}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ChimieWindowQtTest::controlsHaveTheirPixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("lookup") << "Command3" << QRect(152, 152, 385, 41);
    QTest::newRow("alcohol") << "Command1" << QRect(152, 208, 385, 41);
    QTest::newRow("hydrocarbon") << "Command2" << QRect(152, 264, 385, 41);
    QTest::newRow("SORTIR") << "Command4" << QRect(464, 312, 65, 25);
    QTest::newRow("legend") << "Label1" << QRect(8, 24, 529, 97);
}

void ChimieWindowQtTest::controlsHaveTheirPixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(geometry));
}

void ChimieWindowQtTest::buttonsHaveTheirFaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("italic");
    QTest::newRow("lookup") << "Command3" << QColor(0x00FF00) << 9.75 << false;
    QTest::newRow("alcohol") << "Command1" << QColor(0xFFFF00) << 9.75 << false;
    QTest::newRow("hydrocarbon") << "Command2" << QColor(0xFF0000) << 9.75 << false;
    QTest::newRow("SORTIR") << "Command4" << QColor(0x00FFFF) << 9.0 << true;
}

void ChimieWindowQtTest::buttonsHaveTheirFaces() {
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(double, points);
    QFETCH(bool, italic);
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    auto* button = window->findChild<kalimbra::ColourButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text().toStdString(),
             kalimbra::chimieWindow().control(name.toStdString())->caption);
    const QImage shown = button->grab().toImage();
    QCOMPARE(QColor(shown.pixel(4, 4)), face);
    QCOMPARE(QColor(shown.pixel(shown.width() - 5, shown.height() - 5)), face);
    QCOMPARE(button->font().family(), QString{"Times New Roman"});
    QCOMPARE(button->font().pointSizeF(), points);
    QVERIFY(button->font().bold());
    QCOMPARE(button->font().italic(), italic);
}

void ChimieWindowQtTest::legendIsWhiteTransparentAndWraps() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    auto* legend = window->findChild<QLabel*>("Label1");
    QVERIFY(legend);
    QCOMPARE(legend->text().toStdString(), kalimbra::chimieWindow().control("Label1")->caption);
    QCOMPARE(legend->palette().color(legend->foregroundRole()), QColor(0xFFFFFF));
    QVERIFY(!legend->autoFillBackground());
    QVERIFY(legend->wordWrap());
    QCOMPARE(legend->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(legend->font().pointSizeF(), 9.75);
    QVERIFY(legend->font().bold());
    QVERIFY(legend->font().italic());
    QCOMPARE(legend->focusPolicy(), Qt::NoFocus);
}

void ChimieWindowQtTest::focusStartsAtTheAlcoholButtonAndFollowsTheTabOrder() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    QStringList visited{QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QString{}};
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QString{});
    }
    QCOMPARE(visited, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command1"}));
}

void ChimieWindowQtTest::enterRightAfterOpeningBurnsAnAlcohol() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QCOMPARE(dialogs.told.size(), std::size_t{2});
    QVERIFY(dialogs.told.front().starts_with("Les alcools ont pour formule generale"));
}

void ChimieWindowQtTest::buttonsRunTheirActions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("introduction");
    QTest::addColumn<QString>("last");
    const QString bad =
        "Vous avez tapez une lettre a la place d'un chiffre.Vous devez tapez un chiffre !";
    QTest::newRow("lookup") << "Command3"
                            << "Cette operateur vous permetra"
                            << "Le symbole ou le nom";
    QTest::newRow("alcohol") << "Command1"
                             << "Les alcools ont pour formule" << bad;
    QTest::newRow("hydrocarbon") << "Command2"
                                 << "Combustion d'un hydrocarbure CxHy" << bad;
}

// Every question is answered with the empty text, so each action ends with its own last word.
void ChimieWindowQtTest::buttonsRunTheirActions() {
    QFETCH(QString, name);
    QFETCH(QString, introduction);
    QFETCH(QString, last);
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QWidget* window = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(window);
    clickThroughWindow(window, name.toLatin1());
    QCOMPARE(dialogs.told.size(), std::size_t{2});
    QVERIFY(QString::fromStdString(dialogs.told.front()).startsWith(introduction));
    QVERIFY(QString::fromStdString(dialogs.told.back()).startsWith(last));
    QCOMPARE(desktop.windows.loadedWindow(std::string_view{"Chimie"}), window);
}

void ChimieWindowQtTest::menuOpensChimieAndSortirBringsAFreshMenu() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    Desktop desktop{dialogs};
    dialogs.setParentSource([&desktop] { return desktop.windows.dialogParent(); });
    QPointer<QWidget> menu = desktop.showAndWait(std::string_view{"index"});
    QVERIFY(menu);

    clickThroughWindow(menu, "Label4");
    finishEvent();
    QPointer<QWidget> chimie = desktop.windows.loadedWindow(std::string_view{"Chimie"});
    QVERIFY(chimie);
    QVERIFY(chimie->isVisible());
    QVERIFY(!desktop.windows.loadedWindow(std::string_view{"index"}));
    QVERIFY(menu.isNull());
    QVERIFY(QTest::qWaitForWindowActive(chimie));

    QString title, text;
    bool chimieVisibleMeanwhile = false;
    bool menuLoadedMeanwhile = true;
    onNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box) {
            title = box->windowTitle();
            text = box->text();
        }
        chimieVisibleMeanwhile = chimie && chimie->isVisible();
        menuLoadedMeanwhile = desktop.windows.loadedWindow(std::string_view{"index"}) != nullptr;
        if (box && box->button(QMessageBox::Ok))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            dialog->close();
    });
    clickThroughWindow(chimie, "Command4");
    finishEvent();

    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text.toStdString(), kalimbra::helpOfferFarewell());
    QVERIFY(chimieVisibleMeanwhile);
    QVERIFY(!menuLoadedMeanwhile);
    QVERIFY(!desktop.windows.loadedWindow(std::string_view{"Chimie"}));
    QVERIFY(chimie.isNull());
    QWidget* freshMenu = desktop.windows.loadedWindow(std::string_view{"index"});
    QVERIFY(freshMenu);
    QVERIFY(freshMenu->isVisible());
    QCOMPARE(desktop.ends, 0);
}

void ChimieWindowQtTest::reopenedFromTheMenuStartsAgainOnTheAlcoholButton() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    Desktop desktop{dialogs};
    dialogs.setParentSource([&desktop] { return desktop.windows.dialogParent(); });
    QWidget* menu = desktop.showAndWait(std::string_view{"index"});
    QVERIFY(menu);
    clickThroughWindow(menu, "Label4");
    finishEvent();
    QPointer<QWidget> first = desktop.windows.loadedWindow(std::string_view{"Chimie"});
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first->findChild<QWidget*>("Command2"));

    QString title, text;
    kalimbra::testing::confirmNextMessage(title, text);
    clickThroughWindow(first, "Command4");
    finishEvent();
    QCOMPARE(text.toStdString(), kalimbra::helpOfferFarewell());
    menu = desktop.windows.loadedWindow(std::string_view{"index"});
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));

    clickThroughWindow(menu, "Label4");
    finishEvent();
    QWidget* again = desktop.windows.loadedWindow(std::string_view{"Chimie"});
    QVERIFY(again);
    QVERIFY(first.isNull());
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(QApplication::focusWidget(), again->findChild<QWidget*>("Command1"));
    QVERIFY(!desktop.windows.loadedWindow(std::string_view{"index"}));
    QCOMPARE(desktop.ends, 0);
}

void ChimieWindowQtTest::closeBoxEndsTheApplicationWithoutMessage() {
    RecordingDialogs dialogs;
    Desktop desktop{dialogs};
    QPointer<QWidget> chimie = desktop.showAndWait(std::string_view{"Chimie"});
    QVERIFY(chimie);
    chimie->close();
    finishEvent();
    QCOMPARE(desktop.ends, 1);
    QVERIFY(dialogs.told.empty());
    QVERIFY(!desktop.windows.loadedWindow(std::string_view{"Chimie"}));
    QVERIFY(!desktop.windows.loadedWindow(std::string_view{"index"}));
    QVERIFY(chimie.isNull());
}

QTEST_MAIN(ChimieWindowQtTest)
#include "chimie_window_qt_test.moc"

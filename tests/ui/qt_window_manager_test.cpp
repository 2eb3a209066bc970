// Loading, showing and unloading real windows, and when the application ends.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "shell/index_window.h"
#include "support/modal_driver.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"

using kalimbra::testing::clickThroughWindow;
using kalimbra::testing::flushDeletions;
using kalimbra::testing::onNextModal;
using kalimbra::testing::RecordingDialogs;

namespace {

// Drives real windows through the window manager inside a small event loop and checks when the
// manager reports that the application has ended. A test builds its dialogs first, then the loop
// around them, shows the index window, and passes one user action to run or runAndReturn. The exit
// code tells what stopped the loop: the manager, the end of the step's events, or the safety
// timeout. The tests then compare the loaded window, the recorded messages and the number of ends,
// and flush deletions before checking that an unloaded window is really gone.
constexpr int ENDED = 0;
constexpr int STILL_RUNNING = 1;
constexpr int GAVE_UP = 2;
// Ten seconds turn a loop that nobody ends into GAVE_UP, so the comparison fails and the test
// program does not hang.
constexpr int SAFETY_TIMEOUT_MS = 10000;

// The program's event loop in small: it ends when the manager finds no window loaded.
class ApplicationLoop {
  public:
    explicit ApplicationLoop(kalimbra::Dialogs& dialogs)
        : windows(dialogs, [this] {
              // Counted apart from the exit code, because a second report of the end would not
              // show in the value that exec returns.
              ++ends;
              loop_.exit(ENDED);
          }) {}

    /// Runs `step` from inside the loop, then the loop until the application ends.
    int run(const std::function<void()>& step) {
        // The step is queued, not called, so it runs once exec has started; leaving a loop that is
        // not running yet would have no effect.
        QTimer::singleShot(0, &loop_, step);
        QTimer::singleShot(SAFETY_TIMEOUT_MS, &loop_, [this] { loop_.exit(GAVE_UP); });
        return loop_.exec();
    }

    /// Runs `step`, then ends the loop as soon as the events it caused are handled.
    int runAndReturn(const std::function<void()>& step) {
        QTimer::singleShot(0, &loop_, [this, step] {
            step();
            // This timer starts after the step has returned. Started beside the step, it could
            // stop the loop before the events the step posted get their turn.
            QTimer::singleShot(0, &loop_, [this] { loop_.exit(STILL_RUNNING); });
        });
        QTimer::singleShot(SAFETY_TIMEOUT_MS, &loop_, [this] { loop_.exit(GAVE_UP); });
        return loop_.exec();
    }

    kalimbra::QtWindowManager windows;
    int ends = 0;

  private:
    QEventLoop loop_;
};

QWidget* showIndex(kalimbra::QtWindowManager& windows) {
    windows.show(std::string_view{"index"});
    QWidget* index = windows.loadedWindow(std::string_view{"index"});
    // Waits for activation because the tests go on to send clicks and keys. A window that is not
    // loaded, or not active in time, gives null, which callers check before using it.
    if (index && !QTest::qWaitForWindowActive(index)) return nullptr;
    return index;
}

}  // namespace

class QtWindowManagerTest : public QObject {
    Q_OBJECT
  private slots:
    void quiterSaysFarewellOverTheMenuThenEnds();
    void closeBoxEndsAtOnceWithoutMessage();
    void keyboardRunsQuiterRightAfterShow_data();
    void keyboardRunsQuiterRightAfterShow();
    void unloadThenShowInOneClickKeepsRunningWithAFreshWindow();
    void showingALoadedWindowKeepsIt();
    void modalDialogKeepsClicksFromTheWindow();
};

void QtWindowManagerTest::quiterSaysFarewellOverTheMenuThenEnds() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    ApplicationLoop app{dialogs};
    // The manager needs the dialogs at construction and the dialogs need the manager to find a
    // parent, so the parent source can be set only once both exist.
    dialogs.setParentSource([&app] { return app.windows.dialogParent(); });
    // QPointer becomes null when the widget is destroyed, which lets the last line of the test
    // prove the deletion.
    QPointer<QWidget> index = showIndex(app.windows);
    QVERIFY(index);

    QString title, text;
    bool menuVisibleMeanwhile = false;
    bool overTheMenu = false;
    // Installed before the click, because the farewell blocks inside the click until something
    // answers it. The values are copied out here, while the box and the menu can still be looked
    // at.
    onNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box) {
            title = box->windowTitle();
            text = box->text();
        }
        overTheMenu = dialog->parentWidget() == index;
        menuVisibleMeanwhile = index && index->isVisible();
        // A dialog of another kind is closed instead, so that a wrong dialog fails the comparisons
        // below and does not block the test.
        if (box && box->button(QMessageBox::Ok))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            dialog->close();
    });
    QCOMPARE(app.run([&] { clickThroughWindow(index, "Command1"); }), ENDED);

    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text.toStdString(), kalimbra::quitFarewell());
    QVERIFY(menuVisibleMeanwhile);
    QVERIFY(overTheMenu);
    QCOMPARE(app.ends, 1);
    QVERIFY(!app.windows.loadedWindow(std::string_view{"index"}));
    // The manager must have forgotten the window before this point; the widget itself need only be
    // gone after the flush.
    flushDeletions();
    QVERIFY(index.isNull());
}

void QtWindowManagerTest::closeBoxEndsAtOnceWithoutMessage() {
    RecordingDialogs dialogs;
    ApplicationLoop app{dialogs};
    QPointer<QWidget> index = showIndex(app.windows);
    QVERIFY(index);

    QCOMPARE(app.run([&] { index->close(); }), ENDED);
    QVERIFY(dialogs.transcript().empty());
    QCOMPARE(app.ends, 1);
    QVERIFY(!app.windows.loadedWindow(std::string_view{"index"}));
    flushDeletions();
    QVERIFY(index.isNull());
}

void QtWindowManagerTest::keyboardRunsQuiterRightAfterShow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void QtWindowManagerTest::keyboardRunsQuiterRightAfterShow() {
    QFETCH(int, key);
    RecordingDialogs dialogs;
    ApplicationLoop app{dialogs};
    QWidget* index = showIndex(app.windows);
    QVERIFY(index);

    // The key goes to the window and not to a chosen button, so the test passes only if showing
    // the window already gave Quiter the focus.
    QCOMPARE(app.run([&] { QTest::keyClick(index->windowHandle(), Qt::Key(key)); }), ENDED);
    QCOMPARE(dialogs.told(), std::vector<std::string>{kalimbra::quitFarewell()});
}

void QtWindowManagerTest::unloadThenShowInOneClickKeepsRunningWithAFreshWindow() {
    RecordingDialogs dialogs;
    ApplicationLoop app{dialogs};
    QPointer<QWidget> first = showIndex(app.windows);
    QVERIFY(first);

    // Leaving a window unloads it, then shows the menu again within the same click.
    const int result = app.runAndReturn([&] {
        // Between the unload and the show no window is loaded. The manager must not take that
        // moment for the end, hence STILL_RUNNING and zero ends below.
        kalimbra::handleClick(kalimbra::Click::leave(""), std::string_view{"index"}, app.windows,
                              dialogs);
    });
    QCOMPARE(result, STILL_RUNNING);
    QCOMPARE(app.ends, 0);
    QWidget* fresh = app.windows.loadedWindow(std::string_view{"index"});
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    flushDeletions();
    // The old widget is gone while the fresh one was found visible, so the two are different
    // objects and the window was not merely shown again.
    QVERIFY(first.isNull());
}

void QtWindowManagerTest::showingALoadedWindowKeepsIt() {
    RecordingDialogs dialogs;
    ApplicationLoop app{dialogs};
    app.windows.show(std::string_view{"index"});
    QWidget* first = app.windows.loadedWindow(std::string_view{"index"});
    app.windows.show(std::string_view{"index"});
    QCOMPARE(app.windows.loadedWindow(std::string_view{"index"}), first);
}

void QtWindowManagerTest::modalDialogKeepsClicksFromTheWindow() {
    // Two sets of dialogs: this one records what the window itself would say, the real one below
    // blocks the window. An empty transcript then proves that no click reached the calculation.
    RecordingDialogs windowDialogs;
    ApplicationLoop app{windowDialogs};
    QWidget* index = showIndex(app.windows);
    QVERIFY(index);
    auto* quiter = index->findChild<QPushButton*>("Command1");
    QVERIFY(quiter);
    QSignalSpy quiterClicks(quiter, &QPushButton::clicked);

    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    dialogs.setParentSource([index] { return index; });
    onNextModal([&](QWidget* dialog) {
        // Clicked while the dialog is still open; after the close the same click would count.
        clickThroughWindow(index, "Command1");
        dialog->close();
    });
    dialogs.tell("Un instant");

    QCOMPARE(quiterClicks.count(), 0);
    QVERIFY(windowDialogs.transcript().empty());
    QCOMPARE(app.windows.loadedWindow(std::string_view{"index"}), index);
}

QTEST_MAIN(QtWindowManagerTest)
#include "qt_window_manager_test.moc"

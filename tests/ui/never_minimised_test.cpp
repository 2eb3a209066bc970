// Windows and dialogs come straight back when a window manager minimises them anyway.
#include <QTest>

#include "support/modal_driver.h"
#include "ui/qt_dialogs.h"
#include "ui/tool_window.h"

using kalimbra::testing::onNextModal;

// Minimises a shown window and an open dialog from code, then waits for each to leave that state
// by itself.
class NeverMinimisedTest : public QObject {
    Q_OBJECT
  private slots:
    void aMinimisedWindowComesBack() {
        kalimbra::ToolWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMinimized);
        // The state is polled while events are processed, because the return need not be
        // immediate.
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void aMinimisedDialogComesBack() {
        kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
        bool cameBack = false;
        // Registered before ask(), which blocks until the dialog closes; the result is therefore
        // kept in cameBack and checked afterwards.
        onNextModal([&](QWidget* dialog) {
            dialog->setWindowState(Qt::WindowMinimized);
            cameBack = QTest::qWaitFor([dialog] { return !dialog->isMinimized(); });
            dialog->close();
        });
        dialogs.ask("Masse ?");
        QVERIFY(cameBack);
    }
};

QTEST_MAIN(NeverMinimisedTest)
#include "never_minimised_test.moc"

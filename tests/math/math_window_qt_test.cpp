// A calculation of the Math window through Qt's real dialogs, clicked as a user would.
#include <QTest>

#include "support/dialog_scripts.h"

// Plays two typed answers into one button's dialogues and compares the asks and tells that come
// back with a fixed list.
class MathWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void systemButtonRunsItsDialogueThroughRealDialogs() {
        // The determinant is 0,1 · -0,1 - 0,2 · 0,3 = -0,07, hence x = -0,05 / -0,07 = 5/7 and y =
        // -0,08 / -0,07 = 8/7.
        QCOMPARE(
            kalimbra::testing::dialogueOfAClick("Math", "Command4",
                                                {"0,1;0,2;0,3", "0,3 -0,1 0,1"}),
            (QStringList{
                "ask Equation 1 : a x + b y = c. Saisissez a;b;c separes par des points-virgules.",
                "ask Equation 2 : a x + b y = c. Saisissez a;b;c separes par des points-virgules.",
                "tell La solution du systeme est :\nx= 0,714285714285714 (5/7)\n"
                "y= 1,14285714285714 (8/7)"}));
    }
};

QTEST_MAIN(MathWindowQtTest)
#include "math_window_qt_test.moc"

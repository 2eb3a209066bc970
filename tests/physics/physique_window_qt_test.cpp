// A calculation of the Physique window through Qt's real dialogs, clicked as a user would.
// Wording kept as users know it, misspellings included.
#include <QTest>

#include "support/dialog_scripts.h"

class PhysiqueWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void vitesseRunsItsDialogueThroughRealDialogs() {
        QCOMPARE(kalimbra::testing::dialogueOfAClick("Physique", "Command6", {"9608000", "Sat"}),
                 (QStringList{"ask Quelle est la distance qui seppart votre satellite de la "
                              "terre? J'ai besoin de la connetre pour vous calculer la vitesse.",
                              "ask Comment s'appelle votre satellite ?",
                              "tell Le satellite Sat a pour vitesse 5000m/s"}));
    }
};

QTEST_MAIN(PhysiqueWindowQtTest)
#include "physique_window_qt_test.moc"

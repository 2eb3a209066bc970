// A calculation of the Chimie window through Qt's real dialogs, clicked as a user would.
// Wording kept as users know it, misspellings included.
#include <QTest>

#include "support/dialog_scripts.h"

class ChimieWindowQtTest : public QObject {
    Q_OBJECT
  private slots:
    void lookupButtonRunsItsDialogueThroughRealDialogs() {
        QCOMPARE(kalimbra::testing::dialogueOfAClick("Chimie", "Command3", {"Na"}),
                 (QStringList{"tell Cette operateur vous permetra de connaitre le nom ou le "
                              "symbole d'un corps e la table periodique des element chimiques. "
                              "Vous devez Saisir la premiere lettre du nom ou du symbole en "
                              "majuscule !",
                              "ask Quelle le symbole ou le nom du corps chimique ?, Symbole",
                              "tell Sodium, masse atomique 22,9886 , Numeroro atomique 11"}));
    }
};

QTEST_MAIN(ChimieWindowQtTest)
#include "chimie_window_qt_test.moc"

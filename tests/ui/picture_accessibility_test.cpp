// The graph or the picture of the chosen calculation, as a screen reader meets it in the journal
// window: one stop of the keyboard, named after what it shows and described as a student sees
// it, its words renewed when another calculation is chosen.
#include <QAccessible>
#include <QTest>
#include <optional>
#include <vector>

#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "shell/window_list.h"
#include "support/journal_desktop.h"
#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/qt_text.h"

using kalimbra::testing::JournalDesktop;

namespace {

kalimbra::CalculationRecord recorded(const QString& action, const QStringList& answers) {
    std::vector<std::string> typed;
    for (const QString& answer : answers) typed.push_back(answer.toStdString());
    return kalimbra::recordedCalculation(action.toStdString(), typed, kalimbra::FRENCH_FORMAT);
}

// The accessible elements at and under `root` the keyboard can stop on.
int focusableUnder(QAccessibleInterface* root) {
    if (!root) return 0;
    int count = root->state().focusable && !root->state().invisible ? 1 : 0;
    for (int i = 0; i < root->childCount(); ++i) count += focusableUnder(root->child(i));
    return count;
}

// The widget showing the chosen calculation's graph or picture, or null.
QWidget* shownPicture(kalimbra::JournalWindow* window) {
    if (kalimbra::GraphChart* chart = window->shownChart()) return chart->widget();
    if (kalimbra::FigureView* figure = window->shownFigure()) return figure->widget();
    return nullptr;
}

}  // namespace

class PictureAccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void eachPictureIsOneNamedAndDescribedStop_data();
    void eachPictureIsOneNamedAndDescribedStop();
    void choosingAnotherCalculationRenewsItsWords_data();
    void choosingAnotherCalculationRenewsItsWords();
};

// U+2212 and U+202F, as a screen reader is given them.
#define M "\u2212"
#define S "\u202F"

void PictureAccessibilityTest::eachPictureIsOneNamedAndDescribedStop_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("name");
    // Empty for a picture, whose description its figure writes.
    QTest::addColumn<QString>("description");
    QTest::newRow("second degree")
        << "solveSecondDegree" << QStringList{"2", "-3", "-2"}
        << QStringLiteral("Graphique de 2x² " M " 3x " M " 2 = 0")
        << QStringLiteral("parabole tournée vers le haut" S "; racines x₁ = " M "0,5 et x₂ = 2" S
                          "; sommet (0,75" S "; " M "3,125)" S "; x de " M "2 à 4, y de " M
                          "6 à 6");
    QTest::newRow("sum and product")
        << "solveSumProduct" << QStringList{"5", "6"}
        << QStringLiteral("Graphique de t² " M " 5t + 6 = 0")
        << QStringLiteral("parabole tournée vers le haut" S "; solutions x = 2 et y = 3" S
                          "; sommet (2,5" S "; " M "0,25)" S "; x de 1,5 à 3,5, y de " M
                          "0,4 à 0,4");
    QTest::newRow("system") << "solveSystem2" << QStringList{"1;1;5", "1;-1;1"}
                            << QStringLiteral("Graphique du système x + y = 5 et x " M " y = 1")
                            << QStringLiteral("droites x + y = 5 et x " M " y = 1" S
                                              "; intersection (3 ; 2)" S "; x de " M
                                              "4 à 10, y de " M "6 à 10");
    QTest::newRow("complex") << "addComplex" << QStringList{"3", "2", "-1", "4"}
                             << QStringLiteral("Image" S ": plan complexe") << QString();
    QTest::newRow("orbit") << "computeSpeed" << QStringList{"400000", "Spoutnik"}
                           << QStringLiteral("Image" S ": orbite du satellite") << QString();
    QTest::newRow("element") << "lookUpElement" << QStringList{"Fe"}
                             << QStringLiteral("Image" S ": tableau périodique, Fe") << QString();
    QTest::newRow("combustion") << "balanceHydrocarbonCombustion" << QStringList{"2", "6"}
                                << QStringLiteral("Image" S ": équation équilibrée") << QString();
}

void PictureAccessibilityTest::eachPictureIsOneNamedAndDescribedStop() {
    QFETCH(QString, action);
    QFETCH(QStringList, answers);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const kalimbra::CalculationRecord record = recorded(action, answers);
    if (description.isEmpty()) {
        const std::optional<kalimbra::Figure> figure =
            kalimbra::figureOf(*record.outcome, kalimbra::FRENCH_FORMAT);
        QVERIFY(figure && !figure->description.empty());
        description = kalimbra::toQString(figure->description);
    }
    JournalDesktop journal;
    journal.keep({record});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    window->selectCalculation(0);
    QWidget* picture = shownPicture(window);
    QVERIFY2(picture, "no picture shown");

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->text(QAccessible::Description), description);
    // The picture itself is the one stop: nothing nameless inside it takes the keyboard.
    QVERIFY(spoken->state().focusable);
    QCOMPARE(focusableUnder(spoken), 1);
}

void PictureAccessibilityTest::choosingAnotherCalculationRenewsItsWords_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("graph") << "solveSecondDegree" << QStringList{"2", "-3", "-2"}
                           << QStringList{"1", "-2", "5"};
    QTest::newRow("picture") << "lookUpElement" << QStringList{"Fe"} << QStringList{"Cu"};
}

void PictureAccessibilityTest::choosingAnotherCalculationRenewsItsWords() {
    QFETCH(QString, action);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    JournalDesktop journal;
    journal.keep({recorded(action, first), recorded(action, second)});
    QWidget* menu = journal.desktop.open(kalimbra::mainMenu().name);
    kalimbra::JournalWindow* window = journal.open(menu);
    QVERIFY(window);
    window->selectCalculation(0);
    QWidget* picture = shownPicture(window);
    QVERIFY(picture);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(picture);
    const QString firstName = spoken->text(QAccessible::Name);
    const QString firstDescription = spoken->text(QAccessible::Description);

    // Qt announces the words set on a widget; offscreen it has no one to tell (QAccessible stays
    // inactive), so what is checked here is what an assistive technology then reads.
    window->selectCalculation(1);
    QCOMPARE(shownPicture(window), picture);
    QVERIFY(spoken->text(QAccessible::Name) != firstName);
    QVERIFY(spoken->text(QAccessible::Description) != firstDescription);
}

QTEST_MAIN(PictureAccessibilityTest)
#include "picture_accessibility_test.moc"

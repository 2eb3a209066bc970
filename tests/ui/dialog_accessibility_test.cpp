// What a screen reader hears of the calculations' dialogs: who asks, and nothing else between
// one question and the next.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <set>

#include "shell/action_catalog.h"
#include "shell/calculation_names.h"
#include "support/fixed_desktop.h"
#include "support/modal_driver.h"
#include "ui/qt_text.h"

using kalimbra::testing::DialogAnswers;
using kalimbra::testing::FixedDesktop;

namespace {

// One dialog as a reader meets it.
struct SeenDialog {
    bool question;
    QString title;
    QString accessibleName;
};

// Answers every dialog of the click, as answerNext does, noting each one as it comes up.
struct Script {
    QStringList answers;
    std::vector<SeenDialog> seen;
    QPointer<QObject> watch;
};

void answerNext(const std::shared_ptr<Script>& script) {
    script->watch = kalimbra::testing::onNextModal([script](QWidget* dialog) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(dialog);
        auto* input = qobject_cast<QInputDialog*>(dialog);
        script->seen.push_back({input != nullptr, dialog->windowTitle(),
                                reader ? reader->text(QAccessible::Name) : QString{}});
        answerNext(script);
        if (input) {
            auto* field = input->findChild<QLineEdit*>();
            if (!script->answers.isEmpty()) QTest::keyClicks(field, script->answers.takeFirst());
            QTest::keyClick(field, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            dialog->close();
        }
    });
}

std::vector<SeenDialog> dialogsOfAClick(QWidget* window, const char* control,
                                        const QStringList& answers) {
    auto script = std::make_shared<Script>();
    script->answers = answers;
    answerNext(script);
    kalimbra::testing::clickThroughWindow(window, control);
    delete script->watch.data();
    return script->seen;
}

const kalimbra::Control& controlOf(const kalimbra::WindowTable& table, const char* name) {
    return *table.control(name);
}

// As a window manager does: when the active dialog goes, the window behind it gets the focus,
// a moment later.
class FocusBackToTheWindow : public QObject {
  public:
    explicit FocusBackToTheWindow(QWidget* window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt lets the active dialog go before it tells of the hiding.
        const QWidget* active = QApplication::activeWindow();
        if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched) &&
            (!active || active == watched))
            QTimer::singleShot(0, window_, [window = window_] { window->activateWindow(); });
        return false;
    }

  private:
    QPointer<QWidget> window_;
};

// Focus that left the dialogs after the first one came up and before the last one went.
int focusOutsideBetweenDialogs(const std::vector<bool>& inDialog) {
    const auto first = std::find(inDialog.begin(), inDialog.end(), true);
    const auto last = std::find(inDialog.rbegin(), inDialog.rend(), true).base();
    return first < last ? static_cast<int>(std::count(first, last, false)) : 0;
}

}  // namespace

class DialogAccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void everyCalculationHasANameOfItsOwn();
    void dialogsSayWhichCalculationAsks_data();
    void dialogsSayWhichCalculationAsks();
    void aQuestionNamesTheFirstDegreeEquation();
    void focusStaysInTheDialogsFromOneQuestionToTheNext_data();
    void focusStaysInTheDialogsFromOneQuestionToTheNext();
};

void DialogAccessibilityTest::everyCalculationHasANameOfItsOwn() {
    std::set<std::string_view> names;
    for (const kalimbra::NamedAction& action : kalimbra::allActions()) {
        const std::string_view name = kalimbra::calculationName(action.name);
        QVERIFY2(!name.empty(), action.name.data());
        QVERIFY2(names.insert(name).second, action.name.data());
    }
    QVERIFY(kalimbra::calculationName("noSuchCalculation").empty());
}

namespace {
// The last one tells before it asks.
void addCalculationRows() {
    QTest::addColumn<std::string_view>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("Math, a system of two") << std::string_view{"Math"} << QString{"Command4"}
                                           << QStringList{"0,1;0,2;0,3", "0,3 -0,1 0,1"};
    QTest::newRow("Physique, a speed")
        << std::string_view{"Physique"} << QString{"Command6"} << QStringList{"9608000", "Sat"};
    QTest::newRow("Chimie, an element")
        << std::string_view{"Chimie"} << QString{"Command3"} << QStringList{"Na"};
}
}  // namespace

void DialogAccessibilityTest::dialogsSayWhichCalculationAsks_data() {
    addCalculationRows();
}

void DialogAccessibilityTest::dialogsSayWhichCalculationAsks() {
    QFETCH(std::string_view, window);
    QFETCH(QString, control);
    QFETCH(QStringList, answers);
    FixedDesktop desktop{DialogAnswers::RealDialogs};
    QWidget* shown = desktop.open(window);
    QVERIFY(shown);
    const QString calculation = kalimbra::toQString(kalimbra::calculationName(
        controlOf(desktop.loadedTable(window), qPrintable(control)).click.action.name));

    const std::vector<SeenDialog> seen = dialogsOfAClick(shown, qPrintable(control), answers);
    QVERIFY(seen.size() >= 2);
    for (const SeenDialog& dialog : seen) {
        QCOMPARE(dialog.accessibleName,
                 QString::fromUtf8(dialog.question ? "Question — " : "Réponse — ") + calculation);
        // The title stays as designed: the application's, or a blank.
        QVERIFY2(dialog.title == "KALIMBRA PLUS" || dialog.title.trimmed().isEmpty(),
                 qPrintable(dialog.title));
    }
}

void DialogAccessibilityTest::aQuestionNamesTheFirstDegreeEquation() {
    FixedDesktop desktop{DialogAnswers::RealDialogs};
    QWidget* shown = desktop.open("Math");
    QVERIFY(shown);
    const std::vector<SeenDialog> seen = dialogsOfAClick(shown, "Command3", {"2", "4"});
    QVERIFY(!seen.empty());
    QCOMPARE(seen.front().accessibleName,
             QString::fromUtf8("Question — équation du premier degré"));
}

void DialogAccessibilityTest::focusStaysInTheDialogsFromOneQuestionToTheNext_data() {
    // With the calculation that tells before it asks: a message answered stays up too.
    addCalculationRows();
}

void DialogAccessibilityTest::focusStaysInTheDialogsFromOneQuestionToTheNext() {
    QFETCH(std::string_view, window);
    QFETCH(QString, control);
    QFETCH(QStringList, answers);
    FixedDesktop desktop{DialogAnswers::RealDialogs};
    QWidget* shown = desktop.open(window);
    QVERIFY(shown);

    // Qt reads a focus change aloud as it happens: a focus event for each new focus widget.
    std::vector<bool> inDialog;
    const QMetaObject::Connection watching =
        connect(qApp, &QApplication::focusChanged, this, [&inDialog](QWidget*, QWidget* now) {
            if (now) inDialog.push_back(qobject_cast<QDialog*>(now->window()) != nullptr);
        });
    FocusBackToTheWindow windowManager{shown};
    qApp->installEventFilter(&windowManager);
    const std::vector<SeenDialog> seen = dialogsOfAClick(shown, qPrintable(control), answers);
    qApp->removeEventFilter(&windowManager);
    disconnect(watching);

    QVERIFY(seen.size() >= 3);
    QVERIFY(std::count(inDialog.begin(), inDialog.end(), true) >= 3);
    QCOMPARE(focusOutsideBetweenDialogs(inDialog), 0);
}

QTEST_MAIN(DialogAccessibilityTest)
#include "dialog_accessibility_test.moc"

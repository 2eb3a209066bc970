// Every question and message the calculations can show fits the screen in the real dialogs:
// the whole dialog on screen, its text unclipped, the title never elided.
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <set>

#include "scripted/scripted_dialogs.h"
#include "shell/action_catalog.h"
#include "support/modal_driver.h"
#include "ui/qt_dialogs.h"
#include "window/farewells.h"

using kalimbra::testing::onNextModal;

namespace {

// What the calculations ask and tell, found by running each one with answers that lead
// down its paths: numbers, zero, a letter, nothing.
void collectTexts(std::set<std::string>& prompts, std::set<std::string>& messages) {
    for (const kalimbra::NamedAction& action : kalimbra::allActions()) {
        for (const char* answer : {"1", "0", "2", "-1", "x", ""}) {
            kalimbra::ScriptedDialogs dialogs{std::vector<std::string>(40, answer),
                                              kalimbra::FRENCH_FORMAT};
            action.run(dialogs);
            for (const kalimbra::DialogLine& line : dialogs.transcript())
                (line.kind == kalimbra::DialogLine::Kind::Ask ? prompts : messages)
                    .insert(line.text);
        }
    }
    messages.insert(kalimbra::helpOfferFarewell());
    // A name typed by the user may be one very long word.
    messages.insert("Le satellite " + std::string(300, 'A') + " est a 393800Km de la terre.");
}

// Empty when the dialog lies on the screen with its text whole; otherwise what is wrong.
QString misfit(QWidget* dialog) {
    const QRect screen = dialog->screen()->availableGeometry();
    if (!screen.contains(dialog->frameGeometry()))
        return QStringLiteral("dialog %1 leaves screen %2")
            .arg(QDebug::toString(dialog->frameGeometry()), QDebug::toString(screen));
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        if (label->width() < label->minimumSizeHint().width() ||
            (label->wordWrap() && label->height() < label->heightForWidth(label->width())))
            return QStringLiteral("text clipped: %1").arg(label->text().left(60));
        if (!label->wordWrap() &&
            label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            return QStringLiteral("unwrapped text wider than its label: %1")
                .arg(label->text().left(60));
    }
    return {};
}

}  // namespace

class DialogsOnScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        collectTexts(prompts_, messages_);
        QVERIFY(prompts_.size() > 20);
        QVERIFY(messages_.size() > 20);
    }
    void everyQuestionFitsTheScreen();
    void everyMessageFitsTheScreenAndShowsItsWholeTitle();

  private:
    std::set<std::string> prompts_;
    std::set<std::string> messages_;
};

void DialogsOnScreenTest::everyQuestionFitsTheScreen() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    for (const std::string& prompt : prompts_) {
        QString problem;
        onNextModal([&](QWidget* dialog) {
            problem = misfit(dialog);
            dialog->close();
        });
        dialogs.ask(prompt);
        QVERIFY2(problem.isEmpty(), qPrintable(QString::fromStdString(prompt) + ": " + problem));
    }
}

void DialogsOnScreenTest::everyMessageFitsTheScreenAndShowsItsWholeTitle() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    for (const std::string& message : messages_) {
        QString problem;
        onNextModal([&](QWidget* dialog) {
            problem = misfit(dialog);
            // The window manager draws the title beside an icon and a close box.
            const int title = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            if (problem.isEmpty() && dialog->width() < title + 4 * dialog->fontMetrics().height())
                problem =
                    QStringLiteral("%1 px wide, too narrow for its title").arg(dialog->width());
            dialog->close();
        });
        dialogs.tell(message);
        QVERIFY2(problem.isEmpty(), qPrintable(QString::fromStdString(message) + ": " + problem));
    }
}

QTEST_MAIN(DialogsOnScreenTest)
#include "dialogs_on_screen_test.moc"

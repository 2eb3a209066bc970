// Answering the real dialogs of an action from a test.
#include "support/dialog_scripts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/modal_driver.h"

namespace kalimbra::testing {

void confirmNextMessage(QString& title, QString& text, std::function<void()> whileShown) {
    onNextModal([&title, &text, whileShown](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box || !box->button(QMessageBox::Ok)) {
            dialog->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        if (whileShown) whileShown();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

void answerQuestions(QStringList answers, QStringList& prompts, std::function<void()> then) {
    if (answers.isEmpty()) {
        then();
        return;
    }
    onNextModal([answers, &prompts, then](QWidget* dialog) mutable {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        if (!input) {
            dialog->close();
            return;
        }
        prompts << input->labelText();
        QTest::keyClicks(input->findChild<QLineEdit*>(), answers.takeFirst());
        QTest::keyClick(input->findChild<QLineEdit*>(), Qt::Key_Return);
        answerQuestions(answers, prompts, then);
    });
}

}  // namespace kalimbra::testing

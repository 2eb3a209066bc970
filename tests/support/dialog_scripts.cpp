// Answering the real dialogs of an action from a test.
#include "support/dialog_scripts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/fixed_desktop.h"
#include "support/modal_driver.h"
#include "ui/qt_text.h"

namespace kalimbra::testing {

// Arms a watch for a modal dialog before the click that opens it, because that click returns only
// once its dialogs are closed. For a whole dialogue, talkThrough hands a shared Conversation to
// answerNext, whose handler answers one dialog, notes it and arms the watch for the following one.
// The lines gathered that way come back as the transcript, which toString lays out for failure
// messages.
QPointer<QObject> confirmNextMessage(QString& title, QString& text,
                                     std::function<void()> whileShown) {
    // title and text are held by reference, so the caller's strings must outlive the watch.
    return onNextModal([&title, &text, whileShown](QWidget* dialog) {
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

namespace {

// The dialogue so far, and the watch for its next dialog.
struct Conversation {
    QStringList answers;
    Transcript lines;
    // Not owning: it turns null once the watch has deleted itself.
    QPointer<QObject> watch;
};

void answerNext(const std::shared_ptr<Conversation>& conversation) {
    conversation->watch = onNextModal([conversation](QWidget* dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            auto* field = input->findChild<QLineEdit*>();
            // With answers "3" and "4", a third input dialog gets no typing and is accepted as it
            // stands.
            if (!conversation->answers.isEmpty())
                QTest::keyClicks(field, conversation->answers.takeFirst());
            conversation->lines.push_back(DialogLine::ask(toUtf8(input->labelText()),
                                                          toUtf8(input->windowTitle().trimmed()),
                                                          toUtf8(field->text())));
            // Armed before Return closes this dialog, so the watch is already waiting when the
            // next one opens.
            answerNext(conversation);
            QTest::keyClick(field, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog);
                   box && box->button(QMessageBox::Ok)) {
            conversation->lines.push_back(DialogLine::tell(toUtf8(box->text())));
            answerNext(conversation);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            // No new watch is armed here, so this line is the transcript's last.
            conversation->lines.push_back(
                DialogLine::tell(std::string{"unexpected "} + dialog->metaObject()->className()));
            dialog->close();
        }
    });
}

}  // namespace

Transcript talkThrough(QWidget* window, const char* control, const QStringList& answers) {
    auto conversation = std::make_shared<Conversation>();
    conversation->answers = answers;
    answerNext(conversation);
    // The action runs inside the click, its dialogs in their own event loops.
    clickThroughWindow(window, control);
    // After the last expected dialog a watch is still polling; left alive, it would answer a
    // dialog of a later test.
    delete conversation->watch.data();
    return conversation->lines;
}

Transcript dialogueOfAClick(std::string_view window, const char* control,
                            const QStringList& answers) {
    FixedDesktop desktop{DialogAnswers::RealDialogs};
    QWidget* shown = desktop.open(window);
    if (!shown) return {DialogLine::tell("the window did not open")};
    return talkThrough(shown, control, answers);
}

}  // namespace kalimbra::testing

namespace kalimbra {

char* toString(const Transcript& transcript) {
    std::string lines;
    for (const DialogLine& line : transcript) lines += "\n  " + toJsonLine(line);
    // QtTest releases the text with delete[], hence a qstrdup copy.
    return qstrdup(lines.c_str());
}

}  // namespace kalimbra

// Answers the modal dialogs of a test as they open, from a script.
#include "support/modal_driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace kalimbra::testing {

// Polls with a timer, which keeps firing inside a dialog's own event loop, so a test can act while
// the call that opened the dialog is blocked.
QPointer<QObject> onNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stopped before the answer, which may run events itself; another tick would answer the
        // same dialog twice. Deletion is deferred because the timer's own handler is still
        // running.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
    return poll;
}

void clickThroughWindow(QWidget* window, const char* childName) {
    auto* child = window->findChild<QWidget*>(QString::fromLatin1(childName));
    QVERIFY(child);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      child->mapTo(window, child->rect().center()));
}

}  // namespace kalimbra::testing

// Waits for the popup menu, notes its entries, then chooses one by the keyboard or closes it.
#include "support/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace kalimbra::testing {

namespace {

QString described(const QAction* action) {
    return action->text() + QLatin1Char('|') +
           action->shortcut().toString(QKeySequence::PortableText) + QLatin1Char('|') +
           (action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
}

// The guard's end cancels the waiting, so nothing is touched once the test has gone on.
void answerMenuWhenUp(QObject* guard, OfferedMenu& offered, const QString& choose) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        QTimer::singleShot(10, guard,
                           [guard, &offered, choose] { answerMenuWhenUp(guard, offered, choose); });
        return;
    }
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) offered.entries << described(action);
    for (QAction* action : menu->actions()) {
        if (choose.isEmpty() || action->text() != choose) continue;
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
    }
    menu->close();
}

}  // namespace

OfferedMenu popUpContextMenu(QWidget* window, MenuWay way, const QString& choose) {
    OfferedMenu offered;
    QObject guard;
    QTimer::singleShot(0, &guard,
                       [&guard, &offered, choose] { answerMenuWhenUp(&guard, offered, choose); });
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    const QPoint at = focused->rect().center();
    switch (way) {
        case MenuWay::RightClick: {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, focused->mapToGlobal(at));
            QApplication::sendEvent(focused, &event);
            break;
        }
        case MenuWay::MenuKey: {
            // What the window system makes of the Menu key: a context menu for the focus.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
            QApplication::sendEvent(focused, &event);
            break;
        }
        case MenuWay::ShiftF10:
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
            break;
    }
    // A menu runs its own loop inside the event; once the event is over, none will come.
    return offered;
}

}  // namespace kalimbra::testing

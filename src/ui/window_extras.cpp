// The context menu is built when asked for, so that the window holds no more widgets than its
// design says; the shortcuts belong to the window and work whichever button has the focus.
#include "ui/window_extras.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <utility>
#include <vector>

#include "shell/menu_shortcuts.h"
#include "ui/calculation_journal.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

const QKeySequence JOURNAL_KEYS{Qt::CTRL | Qt::Key_H};

Qt::Key keyOf(char letter) {
    return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
}

void addShortcut(ToolWindow& window, const QKeySequence& keys, std::function<void()> act) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(act));
}

void popUpMenu(ToolWindow& window, QPoint at, CalculationJournal* journal,
               const MenuDestinationOpener& openDestination) {
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("extras"));
    std::vector<std::pair<QAction*, std::function<void()>>> acts;
    const auto add = [&menu, &acts](const QString& text, const QKeySequence& keys, bool enabled,
                                    std::function<void()> act) {
        QAction* action = menu.addAction(text);
        action->setShortcut(keys);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(enabled);
        acts.emplace_back(action, std::move(act));
    };
    if (openDestination) {
        for (const MenuShortcut& shortcut : menuShortcuts()) {
            const std::string_view destination = shortcut.destination;
            add(toQString(shortcut.label), QKeySequence(Qt::ALT | keyOf(shortcut.letter)), true,
                [openDestination, destination] { openDestination(destination); });
        }
        menu.addSeparator();
    }
    add(QString::fromUtf8(COPY_LAST_ANSWER), {}, journal && !journal->lastAnswer().empty(),
        [journal] { journal->copyLastAnswer(); });
    add(QString::fromUtf8(SHOW_JOURNAL), JOURNAL_KEYS, journal != nullptr,
        [journal, &window] { journal->showWindow(&window); });
    // What was chosen runs once the menu has closed, outside its event loop, since it may
    // unload the window the menu belongs to.
    const QAction* chosen = menu.exec(window.mapToGlobal(at));
    for (const auto& [action, act] : acts)
        if (action == chosen) return act();
}

}  // namespace

void addWindowExtras(ToolWindow& window, CalculationJournal* journal,
                     MenuDestinationOpener openDestination) {
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, &window,
                     [&window, journal, openDestination](QPoint at) {
                         popUpMenu(window, at, journal, openDestination);
                     });
    addShortcut(window, QKeySequence(Qt::SHIFT | Qt::Key_F10), [&window] {
        const QWidget* focused = window.focusWidget();
        const QPoint at = focused ? focused->geometry().center() : window.rect().center();
        emit window.customContextMenuRequested(at);
    });
    if (journal)
        addShortcut(window, JOURNAL_KEYS, [journal, &window] { journal->showWindow(&window); });
    if (!openDestination) return;
    for (const MenuShortcut& shortcut : menuShortcuts()) {
        const std::string_view destination = shortcut.destination;
        const auto open = [openDestination, destination] { openDestination(destination); };
        addShortcut(window, QKeySequence(Qt::ALT | keyOf(shortcut.letter)), open);
        addShortcut(window, QKeySequence(keyOf(shortcut.letter)), open);
    }
}

}  // namespace kalimbra

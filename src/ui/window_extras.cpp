// The context menu is built when asked for, so that the window holds no more widgets than its
// design says; the shortcuts belong to the window and work whichever button has the focus.
#include "ui/window_extras.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "shell/menu_shortcuts.h"
#include "ui/calculation_journal.h"
#include "ui/menu_keys.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

const QKeySequence JOURNAL_KEYS{Qt::CTRL | Qt::Key_H};

void addShortcut(QWidget& window, const QKeySequence& keys, std::function<void()> act) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(act));
}

// A popup menu is a window of its own that Qt leaves out of the application's children; while
// one shows, it is listed after the application's windows, so that a reader walking the tree
// from the application finds the menu that has the focus.
class ApplicationWithPopups : public QAccessibleApplication {
  public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(popups().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        const QList<QMenu*> shown = popups();
        return index - windows < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown.at(index - windows))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* menu = child ? qobject_cast<const QMenu*>(child->object()) : nullptr;
        const int popup = menu ? static_cast<int>(popups().indexOf(menu)) : -1;
        if (popup < 0) return QAccessibleApplication::indexOfChild(child);
        return QAccessibleApplication::childCount() + popup;
    }

  private:
    static QList<QMenu*> popups() {
        QList<QMenu*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) shown << menu;
        return shown;
    }
};

QAccessibleInterface* applicationInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QApplication") || object != qApp) return nullptr;
    return new ApplicationWithPopups;
}

void installPopupAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(applicationInterface);
        return true;
    }();
    static_cast<void>(installed);
}

QAction* firstEnabled(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) return action;
    return nullptr;
}

// Opened from the keyboard, the first enabled entry is active, as the arrows would make it,
// and readers are told it has the focus once the menu shows.
void activateFirstEntry(QMenu& menu) {
    QAction* first = firstEnabled(menu);
    if (!first) return;
    menu.setActiveAction(first);
    QTimer::singleShot(0, &menu, [&menu, first] {
        if (menu.activeAction() != first) return;
        QAccessibleEvent focus(&menu, QAccessible::Focus);
        focus.setChild(static_cast<int>(menu.actions().indexOf(first)));
        QAccessible::updateAccessibility(&focus);
    });
}

void popUpMenu(QWidget& window, QPoint globalAt, bool fromKeyboard,
               const ContextMenuEntries& entries) {
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("extras"));
    menu.setAccessibleName(QString::fromUtf8(CONTEXT_MENU_NAME));
    std::vector<std::pair<QAction*, std::function<void()>>> acts;
    for (ContextMenuEntry& entry : entries()) {
        if (entry.startsGroup) menu.addSeparator();
        QAction* action = menu.addAction(entry.text);
        action->setShortcut(entry.keys);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(entry.enabled);
        acts.emplace_back(action, std::move(entry.act));
    }
    if (fromKeyboard) activateFirstEntry(menu);
    // What was chosen runs once the menu has closed, outside its event loop, since it may
    // unload the window the menu belongs to.
    const QAction* chosen = menu.exec(globalAt);
    for (const auto& [action, act] : acts)
        if (action == chosen && act) return act();
}

// Right clicks and the Menu key on any control reach the window once the control has passed
// them on; the reason tells which came from the keyboard.
class ContextMenuOpener : public QObject {
  public:
    ContextMenuOpener(QWidget& window, ContextMenuEntries entries)
        : QObject(&window), window_(window), entries_(std::move(entries)) {}

    void popUp(QPoint globalAt, bool fromKeyboard) const {
        // The menu's choice may end this object with its window: nothing of it is used after.
        const ContextMenuEntries entries = entries_;
        popUpMenu(window_, globalAt, fromKeyboard, entries);
    }

    void popUpAtFocus() const {
        const QWidget* focused = window_.focusWidget() ? window_.focusWidget() : &window_;
        popUp(focused->mapToGlobal(focused->rect().center()), true);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        popUp(request->globalPos(), request->reason() != QContextMenuEvent::Mouse);
        return true;
    }

  private:
    QWidget& window_;
    ContextMenuEntries entries_;
};

std::vector<ContextMenuEntry> designedWindowEntries(ToolWindow& window, CalculationJournal* journal,
                                                    const MenuDestinationOpener& openDestination) {
    std::vector<ContextMenuEntry> entries;
    if (openDestination)
        for (const MenuShortcut& shortcut : menuShortcuts()) {
            const std::string_view destination = shortcut.destination;
            entries.push_back({toQString(shortcut.label), altLetterKeys(shortcut.letter), true,
                               [openDestination, destination] { openDestination(destination); }});
        }
    entries.push_back({QString::fromUtf8(COPY_LAST_ANSWER),
                       {},
                       journal && !journal->lastAnswer().empty(),
                       [journal] { journal->copyLastAnswer(); },
                       !entries.empty()});
    entries.push_back({QString::fromUtf8(SHOW_JOURNAL), JOURNAL_KEYS, journal != nullptr,
                       [journal, &window] { journal->showWindow(&window); }});
    return entries;
}

}  // namespace

void addContextMenu(QWidget& window, ContextMenuEntries entries) {
    installPopupAccessibility();
    auto* opener = new ContextMenuOpener(window, std::move(entries));
    window.installEventFilter(opener);
    addShortcut(window, QKeySequence(Qt::SHIFT | Qt::Key_F10),
                [opener] { opener->popUpAtFocus(); });
}

void addWindowExtras(ToolWindow& window, CalculationJournal* journal,
                     MenuDestinationOpener openDestination) {
    addContextMenu(window, [&window, journal, openDestination] {
        return designedWindowEntries(window, journal, openDestination);
    });
    if (journal)
        addShortcut(window, JOURNAL_KEYS, [journal, &window] { journal->showWindow(&window); });
    if (!openDestination) return;
    for (const MenuShortcut& shortcut : menuShortcuts()) {
        const std::string_view destination = shortcut.destination;
        const auto open = [openDestination, destination] { openDestination(destination); };
        addShortcut(window, altLetterKeys(shortcut.letter), open);
        addShortcut(window, QKeySequence(letterKey(shortcut.letter)), open);
    }
}

}  // namespace kalimbra

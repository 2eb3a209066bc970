// What a screen reader finds of the next popup menu as soon as it shows: its name, its place
// among the application's children and the entry that has the focus.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QMenu>

namespace kalimbra::testing {

struct PopupMenuReading {
    bool shown = false;
    QString name;
    /// The application lists the menu among its children, and the menu names it as its parent.
    bool listedByApplication = false;
    /// The entry whose accessible state is focused; empty when none is.
    QString focusedEntry;
};

/// Reads the first popup menu that comes up while it lives. Made before the menu is asked for,
/// it reads the menu before anything else that waits for it answers it.
class PopupMenuReader : public QObject {
  public:
    // Queued calls run before timers, so the reader, asked first, reads before any answer.
    PopupMenuReader() { readWhenUp(); }

    PopupMenuReading reading;

  private:
    void readWhenUp() {
        QMetaObject::invokeMethod(
            this, [this] { readIfUp(); }, Qt::QueuedConnection);
    }

    void readIfUp() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return readWhenUp();
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(menu);
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        if (!interface || !application) return;
        reading.shown = true;
        reading.name = interface->text(QAccessible::Name);
        for (int i = 0; i < application->childCount(); ++i) {
            const QAccessibleInterface* child = application->child(i);
            if (child && child->object() == menu && application->indexOfChild(child) == i &&
                interface->parent() == application)
                reading.listedByApplication = true;
        }
        for (int i = 0; i < interface->childCount(); ++i) {
            const QAccessibleInterface* entry = interface->child(i);
            if (entry && entry->state().focused)
                reading.focusedEntry = entry->text(QAccessible::Name);
        }
    }
};

}  // namespace kalimbra::testing

// Reads and answers the context menus that windows pop up, from inside their own event loop.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace kalimbra::testing {

/// What a context menu offered: each entry as "text|keys|enabled" ("Chimie|Alt+C|on").
struct OfferedMenu {
    QStringList entries;
};

/// Asks `window` for its context menu as the given way would (a right click on the focused
/// control, the Menu key or Shift+F10), then chooses the entry whose text is `choose`, or
/// closes the menu when it is empty. Returns what the menu offered; nothing if none came up.
enum class MenuWay { RightClick, MenuKey, ShiftF10 };
OfferedMenu popUpContextMenu(QWidget* window, MenuWay way, const QString& choose = {});

}  // namespace kalimbra::testing

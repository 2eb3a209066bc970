// What every window gets beyond its design: a context menu, Ctrl+H for the journal and, on the
// main menu, the letters that open its destinations.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/tool_window.h"

namespace kalimbra {

class CalculationJournal;

/// The texts of the context menu.
inline constexpr const char* COPY_LAST_ANSWER = "Copier la dernière réponse";
inline constexpr const char* SHOW_JOURNAL = "Historique des calculs";
/// How assistive technologies name every context menu of the program.
inline constexpr const char* CONTEXT_MENU_NAME = "Menu contextuel";

/// Opens a destination of the main menu, as a click on its tile does.
using MenuDestinationOpener = std::function<void(std::string_view destination)>;

/// One entry of a context menu; `act` runs once the menu has closed.
struct ContextMenuEntry {
    QString text;
    QKeySequence keys;
    bool enabled = true;
    std::function<void()> act;
    bool startsGroup = false;  ///< a separator comes before it
};

/// The entries of a context menu, asked for each time it opens.
using ContextMenuEntries = std::function<std::vector<ContextMenuEntry>()>;

/// Gives `window` a context menu, opened by a right click, the Menu key or Shift+F10 wherever
/// the focus is inside it. Assistive technologies find it named and among the application's
/// windows; opened from the keyboard, its first enabled entry is active and focused.
void addContextMenu(QWidget& window, ContextMenuEntries entries);

/// Adds the context menu (right click, the Menu key, Shift+F10) and Ctrl+H to a designed
/// window, which otherwise stays exactly as designed. `openDestination` is given for the main
/// menu only; `journal` may be null, which leaves the journal's entries disabled.
void addWindowExtras(ToolWindow& window, CalculationJournal* journal,
                     MenuDestinationOpener openDestination = {});

}  // namespace kalimbra

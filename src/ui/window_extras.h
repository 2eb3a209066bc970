// What every window gets beyond its design: a context menu, Ctrl+H for the journal and, on the
// main menu, the letters that open its destinations.
#pragma once

#include <functional>
#include <string_view>

#include "ui/tool_window.h"

namespace kalimbra {

class CalculationJournal;

/// The texts of the context menu.
inline constexpr const char* COPY_LAST_ANSWER = "Copier la dernière réponse";
inline constexpr const char* SHOW_JOURNAL = "Historique des calculs";

/// Opens a destination of the main menu, as a click on its tile does.
using MenuDestinationOpener = std::function<void(std::string_view destination)>;

/// Adds the context menu (right click, the Menu key, Shift+F10) and Ctrl+H to a designed
/// window, which otherwise stays exactly as designed. `openDestination` is given for the main
/// menu only; `journal` may be null, which leaves the journal's entries disabled.
void addWindowExtras(ToolWindow& window, CalculationJournal* journal,
                     MenuDestinationOpener openDestination = {});

}  // namespace kalimbra

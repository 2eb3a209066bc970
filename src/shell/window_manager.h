// Showing and discarding windows; navigation always goes through the main menu.
#pragma once

#include <string_view>

#include "core/dialogs.h"
#include "window/window_table.h"

namespace kalimbra {

/// The window service of the user-interface layer; windows are named as in their tables.
class WindowManager {
  public:
    virtual ~WindowManager() = default;
    /// Creates the window in its designed state if it is not loaded, then displays it.
    virtual void show(std::string_view window) = 0;
    /// Removes the window and everything it holds; a later show builds it afresh.
    virtual void unload(std::string_view window) = 0;
};

/// What a click on a control of window `from` does: an action, opening a window from the
/// menu, the leave protocol (farewell, unload, fresh menu) or quitting.
void handleClick(const Click& click, std::string_view from, WindowManager& windows,
                 Dialogs& dialogs);

}  // namespace kalimbra

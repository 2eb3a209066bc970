// Showing and discarding windows; navigation always goes through the main menu.
#pragma once

#include "../core/dialogs.h"
#include "window_table.h"

namespace kalimbra {

/// The window service of the user-interface layer.
class WindowManager {
  public:
    virtual ~WindowManager() = default;
    /// Creates the window in its designed state if it is not loaded, then displays it.
    virtual void show(WindowId window) = 0;
    /// Removes the window and everything it holds; a later show builds it afresh.
    virtual void unload(WindowId window) = 0;
};

/// What a click on a control of window `from` does: an action, opening a window from the
/// menu, the leave protocol (farewell, unload, fresh menu) or quitting.
void handleClick(const Click& click, WindowId from, WindowManager& windows, Dialogs& dialogs);

/// The table of a window, as the builder makes it.
const WindowTable& windowTable(WindowId window);

}  // namespace kalimbra

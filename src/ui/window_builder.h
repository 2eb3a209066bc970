// Builds any window from its table.
#pragma once

#include <functional>

#include "ui/tool_window.h"
#include "window/window_table.h"

namespace kalimbra {

/// Called with the row of a control when the user clicks it.
using ClickHandler = std::function<void(const Control&)>;

/// The window in its designed state changed by its load step, hidden, owned by the caller.
/// Widgets are named after their table rows, the window after the table.
ToolWindow* buildWindow(const WindowTable& designed, const LoadContext& context,
                        const ClickHandler& onClick);

}  // namespace kalimbra

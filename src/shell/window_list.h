// The one list of the application's windows.
#pragma once

#include <span>
#include <string_view>

#include "window/window_table.h"

namespace kalimbra {

/// Every window of the application, the main menu first. A new window is its table plus one
/// line in this list; everything that enumerates windows reads it from here.
std::span<const WindowTable* const> allWindows();

/// The window of that name. A name that no table of the list bears is a programmer fault.
const WindowTable& windowTable(std::string_view name);

/// The main menu, which the application starts with and every window leaves to.
const WindowTable& mainMenu();

}  // namespace kalimbra

// The main menu window `index`.
#pragma once

#include <string>

#include "window/window_table.h"

namespace kalimbra {

const WindowTable& indexWindow();

/// The message told by "QUITER" before the application ends.
std::string quitFarewell();

/// The one-line credit along the bottom of the menu.
std::string creditLine();

}  // namespace kalimbra

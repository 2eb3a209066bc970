// The satellite-physics window `Physique`.
#pragma once

#include <string>

#include "../shell/window_table.h"

namespace kalimbra {

const WindowTable& physiqueWindow();

/// The message told by "SORTIR !" before the menu comes back.
std::string physiqueFarewell();

/// The text about satellites at the top of the window.
std::string satelliteText();

}  // namespace kalimbra

// The mathematics window `Math`.
#pragma once

#include <string>

#include "window/window_table.h"

namespace kalimbra {

const WindowTable& mathWindow();

/// The message told by "SORTIR !" before the menu comes back.
std::string mathFarewell();

/// The introduction above the three columns.
std::string mathIntroduction();

}  // namespace kalimbra

// The chemistry window `Chimie`: the lookup and the two combustion balancers behind a colour
// legend.
#pragma once

#include <string>

#include "../shell/window_table.h"

namespace kalimbra {

const WindowTable& chimieWindow();

/// The message told by "SORTIR !" before the menu comes back.
std::string chimieFarewell();

}  // namespace kalimbra

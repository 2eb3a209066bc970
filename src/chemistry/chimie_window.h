// The chemistry window `Chimie`: the lookup and the two combustion balancers behind a colour
// legend.
#pragma once

#include <string>

#include "window/window_table.h"

namespace kalimbra {

const WindowTable& chimieWindow();

}  // namespace kalimbra

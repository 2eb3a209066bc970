// The satellite-physics window `Physique`.
#pragma once

#include <string>

#include "window/window_table.h"

namespace kalimbra {

const WindowTable& physiqueWindow();

/// The text about satellites at the top of the window.
std::string satelliteText();

}  // namespace kalimbra

// The one way a programmer fault (a table or constant that contradicts the code) ends the program.
#pragma once

#include <string_view>

namespace kalimbra {

/// Reports a programmer fault on standard error and aborts, in every build type. Nothing is
/// thrown, so the fault cannot pass through the toolkit's event loop; tests catch each such
/// fault before release.
[[noreturn]] void programmerFault(std::string_view what);

}  // namespace kalimbra

// What each calculation is called when read aloud: the name a screen reader gives its dialogs.
#pragma once

#include <string_view>

namespace kalimbra {

/// The French name of the calculation of that catalogue name (UTF-8), or the empty text.
std::string_view calculationName(std::string_view action);

}  // namespace kalimbra

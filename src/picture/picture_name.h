// What a calculation's picture is called, for a screen reader to say before its description.
#pragma once

#include <string>

#include "core/outcome.h"

namespace kalimbra {

/// « Image : plan complexe », « Image : tableau périodique, Fe »: the kind of picture `outcome`
/// gets, and the element a lookup found.
std::string pictureName(const Outcome& outcome);

}  // namespace kalimbra

// The chemistry actions by name.
#pragma once

#include <span>

#include "core/calculator_action.h"

namespace kalimbra {

std::span<const NamedAction> chemistryActions();

}  // namespace kalimbra

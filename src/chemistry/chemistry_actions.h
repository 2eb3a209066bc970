// The chemistry calculations' catalogue entries, each declared once for the window and the
// catalogue.
#pragma once

#include <span>

#include "chemistry/combustion.h"
#include "chemistry/element_lookup.h"
#include "core/calculator_action.h"

namespace kalimbra {

inline constexpr NamedAction LOOK_UP_ELEMENT{"lookUpElement", lookUpElement};
inline constexpr NamedAction BALANCE_HYDROCARBON_COMBUSTION{"balanceHydrocarbonCombustion",
                                                            balanceHydrocarbonCombustion};
inline constexpr NamedAction BALANCE_ALCOHOL_COMBUSTION{"balanceAlcoholCombustion",
                                                        balanceAlcoholCombustion};

/// The chemistry entries of the catalogue, in their order.
std::span<const NamedAction> chemistryActions();

}  // namespace kalimbra

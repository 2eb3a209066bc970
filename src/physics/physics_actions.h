// The satellite calculations' catalogue entries, each declared once for the window and the
// catalogue.
#pragma once

#include <span>

#include "core/calculator_action.h"
#include "physics/satellite_calculators.h"

namespace kalimbra {

inline constexpr NamedAction COMPUTE_SPEED{"computeSpeed", computeSpeed};
inline constexpr NamedAction COMPUTE_ALTITUDE{"computeAltitude", computeAltitude};
inline constexpr NamedAction COMPUTE_PERIOD{"computePeriod", computePeriod};
inline constexpr NamedAction COMPUTE_ENERGIES{"computeEnergies", computeEnergies};
inline constexpr NamedAction COMPUTE_ACCELERATION{"computeAcceleration", computeAcceleration};

/// The physics entries of the catalogue, in their order.
std::span<const NamedAction> physicsActions();

}  // namespace kalimbra

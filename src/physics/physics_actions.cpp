// The physics actions by name.
#include "physics/physics_actions.h"

#include "physics/satellite_calculators.h"

namespace kalimbra {

std::span<const NamedAction> physicsActions() {
    static const NamedAction actions[] = {
        {"computeSpeed", computeSpeed},
        {"computeAltitude", computeAltitude},
        {"computePeriod", computePeriod},
        {"computeEnergies", computeEnergies},
        {"computeAcceleration", computeAcceleration},
    };
    return actions;
}

}  // namespace kalimbra

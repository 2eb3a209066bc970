// The physics entries of the catalogue.
#include "physics/physics_actions.h"

namespace kalimbra {

std::span<const NamedAction> physicsActions() {
    static constexpr NamedAction actions[] = {
        COMPUTE_SPEED, COMPUTE_ALTITUDE, COMPUTE_PERIOD, COMPUTE_ENERGIES, COMPUTE_ACCELERATION,
    };
    return actions;
}

}  // namespace kalimbra

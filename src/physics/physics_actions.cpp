// The physics actions by name.
#include "physics_actions.h"

namespace kalimbra {

std::span<const NamedAction> physicsActions() {
    return {};
}

}  // namespace kalimbra

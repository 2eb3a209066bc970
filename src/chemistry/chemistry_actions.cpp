// The chemistry actions by name.
#include "chemistry_actions.h"

namespace kalimbra {

std::span<const NamedAction> chemistryActions() {
    return {};
}

}  // namespace kalimbra

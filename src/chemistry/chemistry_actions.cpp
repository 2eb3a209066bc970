// The chemistry entries of the catalogue.
#include "chemistry/chemistry_actions.h"

namespace kalimbra {

std::span<const NamedAction> chemistryActions() {
    static constexpr NamedAction actions[] = {
        LOOK_UP_ELEMENT,
        BALANCE_HYDROCARBON_COMBUSTION,
        BALANCE_ALCOHOL_COMBUSTION,
    };
    return actions;
}

}  // namespace kalimbra

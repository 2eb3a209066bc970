// The chemistry actions by name.
#include "chemistry/chemistry_actions.h"

#include "chemistry/combustion.h"
#include "chemistry/element_lookup.h"

namespace kalimbra {

std::span<const NamedAction> chemistryActions() {
    static const NamedAction actions[] = {
        {"lookUpElement", lookUpElement},
        {"balanceHydrocarbonCombustion", balanceHydrocarbonCombustion},
        {"balanceAlcoholCombustion", balanceAlcoholCombustion},
    };
    return actions;
}

}  // namespace kalimbra

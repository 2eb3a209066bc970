// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines elementLookupWorking(const Outcome&, const ElementLookupOutcome&,
                                  const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines modulusArgumentWorking(const Outcome&, const ModulusArgumentOutcome&,
                                    const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines complexOperationWorking(const Outcome&, const ComplexOperationOutcome&,
                                     const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

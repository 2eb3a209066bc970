// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines combustionWorking(const Outcome&, const CombustionOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

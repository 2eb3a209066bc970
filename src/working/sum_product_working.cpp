// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines sumProductWorking(const Outcome&, const SumProductOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

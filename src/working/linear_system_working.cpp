// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines linearSystemWorking(const Outcome&, const LinearSystemOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines firstDegreeWorking(const Outcome&, const FirstDegreeOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

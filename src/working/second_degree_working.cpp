// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines secondDegreeWorking(const Outcome&, const SecondDegreeOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

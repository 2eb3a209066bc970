// PLACEHOLDER: written by the helper that works this kind.
#include "working/kind_workings.h"

namespace kalimbra {

WorkingLines satelliteWorking(const Outcome&, const SatelliteOutcome&, const NumberFormat&) {
    return {};
}

}  // namespace kalimbra

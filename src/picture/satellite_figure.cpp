// The picture of a satellite calculation (to be drawn).
#include "picture/kind_figures.h"

namespace kalimbra {

std::optional<Figure> satelliteFigure(Ending, const SatelliteOutcome&, const NumberFormat&) {
    return std::nullopt;
}

}  // namespace kalimbra

// The picture of a combustion calculation (to be drawn).
#include "picture/kind_figures.h"

namespace kalimbra {

std::optional<Figure> combustionFigure(Ending, const CombustionOutcome&, const NumberFormat&) {
    return std::nullopt;
}

}  // namespace kalimbra

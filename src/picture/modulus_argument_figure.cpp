// The picture of a modulus argument calculation (to be drawn).
#include "picture/kind_figures.h"

namespace kalimbra {

std::optional<Figure> modulusArgumentFigure(Ending, const ModulusArgumentOutcome&,
                                            const NumberFormat&) {
    return std::nullopt;
}

}  // namespace kalimbra

// The picture of a complex operation calculation (to be drawn).
#include "picture/kind_figures.h"

namespace kalimbra {

std::optional<Figure> complexOperationFigure(Ending, const ComplexOperationOutcome&,
                                             const NumberFormat&) {
    return std::nullopt;
}

}  // namespace kalimbra

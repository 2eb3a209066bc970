// The picture of a element lookup calculation (to be drawn).
#include "picture/kind_figures.h"

namespace kalimbra {

std::optional<Figure> elementLookupFigure(Ending, const ElementLookupOutcome&,
                                          const NumberFormat&) {
    return std::nullopt;
}

}  // namespace kalimbra

// Chooses the picture of a calculation by what kind of calculation it is.
#include "picture/picture.h"

#include <type_traits>

#include "picture/kind_figures.h"

namespace kalimbra {

// Sends a calculation's result to the function that draws its kind, chosen at compile time from
// the type held in the variant. The ending goes along too, so each drawing function can still
// decide to return nothing.
std::optional<Figure> figureOf(const Outcome& outcome, const NumberFormat& format) {
    if (outcome.ending == Ending::Unfinished) return std::nullopt;
    return std::visit(
        [&](const auto& found) -> std::optional<Figure> {
            using Found = std::decay_t<decltype(found)>;
            // The branches not taken are discarded for each type, so every call only has to accept
            // its own outcome. A new alternative without a branch lands in the last one.
            if constexpr (std::is_same_v<Found, ComplexOperationOutcome>)
                return complexOperationFigure(outcome.ending, found, format);
            else if constexpr (std::is_same_v<Found, ModulusArgumentOutcome>)
                return modulusArgumentFigure(outcome.ending, found, format);
            else if constexpr (std::is_same_v<Found, SatelliteOutcome>)
                return satelliteFigure(outcome.ending, found, format);
            else if constexpr (std::is_same_v<Found, ElementLookupOutcome>)
                return elementLookupFigure(outcome.ending, found, format);
            else if constexpr (std::is_same_v<Found, CombustionOutcome>)
                return combustionFigure(outcome.ending, found, format);
            else
                return std::nullopt;  // the equations and systems have their graph
        },
        outcome.found);
}

}  // namespace kalimbra

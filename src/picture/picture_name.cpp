// The names of the pictures, one per kind of calculation.
#include "picture/picture_name.h"

#include <string_view>
#include <variant>

namespace kalimbra {
namespace {

// « Image » and the narrow no-break space French puts before a colon.
constexpr std::string_view IMAGE = "Image\u202F: ";

std::string whatOf(const ComplexOperationOutcome&) {
    return "plan complexe";
}
std::string whatOf(const ModulusArgumentOutcome&) {
    return "plan complexe";
}
std::string whatOf(const SatelliteOutcome&) {
    return "orbite du satellite";
}
std::string whatOf(const CombustionOutcome&) {
    return "équation équilibrée";
}

std::string whatOf(const ElementLookupOutcome& found) {
    const bool named = found.match != ElementLookupOutcome::Match::None && !found.symbol.empty();
    return named ? "tableau périodique, " + found.symbol : "tableau périodique";
}

// The equations and systems have graphs, not pictures.
template <class Found>
std::string whatOf(const Found&) {
    return {};
}

}  // namespace

std::string pictureName(const Outcome& outcome) {
    const std::string what =
        std::visit([](const auto& found) { return whatOf(found); }, outcome.found);
    return what.empty() ? "Image" : std::string{IMAGE} + what;
}

}  // namespace kalimbra

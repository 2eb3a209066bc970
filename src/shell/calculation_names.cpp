// The calculations by their catalogue names, each with a name that says what it works out.
#include "shell/calculation_names.h"

#include <array>
#include <utility>

namespace kalimbra {

// The whole name must match, case included: "solveSystem2" gives "système de deux équations à deux
// inconnues", "solvesystem2" gives the empty text. The returned view points to a string literal,
// so callers may keep it.
std::string_view calculationName(std::string_view action) {
    // The size is written out: a 21st pair does not compile until it is raised, while a pair
    // removed without lowering it leaves two empty views at the end. A key must be spelled as the
    // catalogue spells the action, or that action gets the empty text.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> NAMES{{
        {"solveFirstDegree", "équation du premier degré"},
        {"solveSecondDegree", "équation du second degré"},
        {"solveSystem2", "système de deux équations à deux inconnues"},
        {"solveSystem3", "système de trois équations à trois inconnues"},
        {"solveSystem4", "système de quatre équations à quatre inconnues"},
        {"solveSystem5", "système de cinq équations à cinq inconnues"},
        {"solveSystem6", "système de six équations à six inconnues"},
        {"solveSumProduct", "deux nombres de somme et de produit connus"},
        {"addComplex", "somme de deux nombres complexes"},
        {"multiplyComplex", "produit de deux nombres complexes"},
        {"divideComplex", "quotient de deux nombres complexes"},
        {"modulusAndArgument", "module et argument d’un nombre complexe"},
        {"computeSpeed", "vitesse d’un satellite"},
        {"computeAltitude", "altitude d’un satellite"},
        {"computePeriod", "période de révolution d’un satellite"},
        {"computeEnergies", "énergies d’un satellite"},
        {"computeAcceleration", "accélération d’un satellite"},
        {"lookUpElement", "élément du tableau périodique"},
        {"balanceHydrocarbonCombustion", "combustion d’un hydrocarbure"},
        {"balanceAlcoholCombustion", "combustion d’un alcool"},
    }};
    for (const auto& [name, french] : NAMES)
        if (name == action) return french;
    // An unknown name is no failure here; callers can test the result with empty().
    return {};
}

}  // namespace kalimbra

// The mathematics entries of the catalogue.
#include "math/math_actions.h"

namespace kalimbra {

// Returns a view of a static array, which therefore stays valid after the call; the order of the
// array is the order of the catalogue.
std::span<const NamedAction> mathActions() {
    static constexpr NamedAction actions[] = {
        SOLVE_FIRST_DEGREE, SOLVE_SECOND_DEGREE, SOLVE_SYSTEM_2, SOLVE_SYSTEM_3,
        SOLVE_SYSTEM_4,     SOLVE_SYSTEM_5,      SOLVE_SYSTEM_6, SOLVE_SUM_PRODUCT,
        ADD_COMPLEX,        MULTIPLY_COMPLEX,    DIVIDE_COMPLEX, MODULUS_AND_ARGUMENT,
    };
    return actions;
}

}  // namespace kalimbra

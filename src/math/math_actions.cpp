// The mathematics actions by name.
#include "math_actions.h"

#include "equation_solvers.h"

namespace kalimbra {

std::span<const NamedAction> mathActions() {
    static const NamedAction actions[] = {
        {"solveFirstDegree", solveFirstDegree},
        {"solveSecondDegree", solveSecondDegree},
    };
    return actions;
}

}  // namespace kalimbra

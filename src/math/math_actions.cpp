// The mathematics actions by name.
#include "math/math_actions.h"

#include "math/complex_numbers.h"
#include "math/equation_solvers.h"
#include "math/linear_systems.h"
#include "math/sum_product.h"

namespace kalimbra {

std::span<const NamedAction> mathActions() {
    static const NamedAction actions[] = {
        {"solveFirstDegree", solveFirstDegree},
        {"solveSecondDegree", solveSecondDegree},
        {"solveSystem2", solveSystem2},
        {"solveSystem3", solveSystem3},
        {"solveSystem4", solveSystem4},
        {"solveSystem5", solveSystem5},
        {"solveSystem6", solveSystem6},
        {"solveSumProduct", solveSumProduct},
        {"addComplex", addComplex},
        {"multiplyComplex", multiplyComplex},
        {"divideComplex", divideComplex},
        {"modulusAndArgument", modulusAndArgument},
    };
    return actions;
}

}  // namespace kalimbra

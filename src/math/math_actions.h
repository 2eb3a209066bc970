// The mathematics calculations' catalogue entries, each declared once for the window and the
// catalogue.
#pragma once

#include <span>

#include "core/calculator_action.h"
#include "math/complex_numbers.h"
#include "math/equation_solvers.h"
#include "math/linear_systems.h"
#include "math/sum_product.h"

namespace kalimbra {

inline constexpr NamedAction SOLVE_FIRST_DEGREE{"solveFirstDegree", solveFirstDegree};
inline constexpr NamedAction SOLVE_SECOND_DEGREE{"solveSecondDegree", solveSecondDegree};
inline constexpr NamedAction SOLVE_SYSTEM_2{"solveSystem2", solveSystem2};
inline constexpr NamedAction SOLVE_SYSTEM_3{"solveSystem3", solveSystem3};
inline constexpr NamedAction SOLVE_SYSTEM_4{"solveSystem4", solveSystem4};
inline constexpr NamedAction SOLVE_SYSTEM_5{"solveSystem5", solveSystem5};
inline constexpr NamedAction SOLVE_SYSTEM_6{"solveSystem6", solveSystem6};
inline constexpr NamedAction SOLVE_SUM_PRODUCT{"solveSumProduct", solveSumProduct};
inline constexpr NamedAction ADD_COMPLEX{"addComplex", addComplex};
inline constexpr NamedAction MULTIPLY_COMPLEX{"multiplyComplex", multiplyComplex};
inline constexpr NamedAction DIVIDE_COMPLEX{"divideComplex", divideComplex};
inline constexpr NamedAction MODULUS_AND_ARGUMENT{"modulusAndArgument", modulusAndArgument};

/// The mathematics entries of the catalogue, in their order.
std::span<const NamedAction> mathActions();

}  // namespace kalimbra

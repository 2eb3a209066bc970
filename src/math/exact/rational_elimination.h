// Linear systems solved exactly over the rationals.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace kalimbra {

/// One row per equation: the coefficients of the unknowns, then the right-hand side.
using AugmentedMatrix = std::vector<std::vector<mpq_class>>;

struct SystemSolution {
    enum class Kind { One, None, Infinitely };
    Kind kind;
    std::vector<mpq_class> values;  ///< One: the value of each unknown, in order
    int rank = 0;                   ///< of the coefficients
    int augmentedRank = 0;          ///< of the coefficients with the right-hand sides
};

/// Gauss-Jordan elimination with exact arithmetic: no tolerance, so a singular system is
/// told apart from a nearly singular one. Every row holds one more entry than there are rows.
SystemSolution solveExactly(AugmentedMatrix rows);

}  // namespace kalimbra

// Gauss elimination over the rationals, kept step by step for the worked solution of a system.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace kalimbra {

/// One row per equation: the coefficients of the unknowns, then the right-hand side.
using ExactRows = std::vector<std::vector<mpq_class>>;

/// L(target) ← L(target) − factor × L(pivotRow), rows counted from 0.
struct RowOperation {
    int target = 0;
    mpq_class factor;
    int pivotRow = 0;
};

/// What one pivot did: maybe an exchange bringing it into place, then the eliminations under it.
struct PivotStep {
    int column = 0;
    int row = 0;             ///< where the pivot stands once exchanged
    int exchangedWith = -1;  ///< the row it came from, or −1 when it was already in place
    std::vector<RowOperation> operations;
    ExactRows after;  ///< the whole system once this pivot's work is done
};

struct Elimination {
    std::vector<PivotStep> steps;  ///< only pivots that changed something
    ExactRows echelon;
    std::vector<int> pivotColumns;    ///< row i's pivot is in column pivotColumns[i], i < rank
    int rank = 0;                     ///< of the coefficients
    int augmentedRank = 0;            ///< with the right-hand sides
    std::vector<mpq_class> solution;  ///< one value per unknown when the rank is full
};

/// Rows of `unknowns` + 1 entries each, brought to echelon form as taught: the first row with a
/// nonzero coefficient becomes the pivot, and the rows below lose that unknown.
Elimination eliminate(ExactRows rows, int unknowns);

}  // namespace kalimbra

// Gauss elimination over the rationals, kept step by step for the worked solution of a system.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace kalimbra {

/// One row per equation: the coefficients of the unknowns, then the right-hand side.
using ExactRows = std::vector<std::vector<mpq_class>>;

/// L(target) ← (multiplier × L(target) − factor × L(pivotRow))/divisor, rows counted from 0.
/// On whole numbers the multiplier keeps them whole and the divisor takes out what every entry
/// of the new row shares; otherwise both are 1.
struct RowOperation {
    int target = 0;
    mpq_class factor;
    int pivotRow = 0;
    mpz_class multiplier = 1;
    mpz_class divisor = 1;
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
/// nonzero coefficient becomes the pivot, and the rows below lose that unknown. Rows of whole
/// numbers stay whole: a row is multiplied before the pivot's row is taken from it, then divided
/// by what its entries share.
Elimination eliminate(ExactRows rows, int unknowns);

/// Whether every entry of every row is a whole number.
bool allWhole(const ExactRows& rows);

}  // namespace kalimbra

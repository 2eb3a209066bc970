// Gauss-Jordan elimination on rationals: pivot on any nonzero entry, reduce every other row.
#include "math/exact/rational_elimination.h"

#include <utility>

namespace kalimbra {

SystemSolution solveExactly(AugmentedMatrix rows) {
    const std::size_t unknowns = rows.size();
    std::size_t rank = 0;
    for (std::size_t column = 0; column < unknowns && rank < rows.size(); ++column) {
        std::size_t pivot = rank;
        while (pivot < rows.size() && sgn(rows[pivot][column]) == 0) ++pivot;
        if (pivot == rows.size()) continue;
        std::swap(rows[rank], rows[pivot]);
        const mpq_class pivotValue = rows[rank][column];
        for (mpq_class& entry : rows[rank]) entry /= pivotValue;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (row == rank || sgn(rows[row][column]) == 0) continue;
            const mpq_class factor = rows[row][column];
            for (std::size_t k = column; k <= unknowns; ++k) rows[row][k] -= factor * rows[rank][k];
        }
        ++rank;
    }
    const int coefficientRank = static_cast<int>(rank);
    // Rows left without a pivot read 0 = right-hand side; one that is not 0 = 0 adds a pivot
    // in the last column, and no other row can add another.
    for (std::size_t row = rank; row < rows.size(); ++row)
        if (sgn(rows[row][unknowns]) != 0)
            return {SystemSolution::Kind::None, {}, coefficientRank, coefficientRank + 1};
    if (rank < unknowns)
        return {SystemSolution::Kind::Infinitely, {}, coefficientRank, coefficientRank};

    // Full rank: row i is x_i = right-hand side.
    std::vector<mpq_class> values;
    for (const auto& row : rows) values.push_back(row[unknowns]);
    return {SystemSolution::Kind::One, std::move(values), coefficientRank, coefficientRank};
}

}  // namespace kalimbra

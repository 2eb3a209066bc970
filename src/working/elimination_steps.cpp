// Gauss elimination over the rationals, kept step by step for the worked solution of a system.
#include "working/elimination_steps.h"

#include <cstddef>
#include <utility>

namespace kalimbra {
namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The unknowns of each pivot row, from the last, once the rank is full.
std::vector<mpq_class> backSubstitution(const ExactRows& echelon, int unknowns) {
    std::vector<mpq_class> values(at(unknowns));
    for (int row = unknowns - 1; row >= 0; --row) {
        const auto& entries = echelon[at(row)];
        mpq_class rest = entries[at(unknowns)];
        for (int column = row + 1; column < unknowns; ++column)
            rest -= entries[at(column)] * values[at(column)];
        values[at(row)] = rest / entries[at(row)];
    }
    return values;
}

}  // namespace

Elimination eliminate(ExactRows rows, int unknowns) {
    Elimination done;
    const int count = static_cast<int>(rows.size());
    int pivotRow = 0;
    for (int column = 0; column < unknowns && pivotRow < count; ++column) {
        int found = pivotRow;
        while (found < count && rows[at(found)][at(column)] == 0) ++found;
        if (found == count) continue;  // no pivot: this unknown stays free
        PivotStep step;
        step.column = column;
        step.row = pivotRow;
        if (found != pivotRow) {
            std::swap(rows[at(found)], rows[at(pivotRow)]);
            step.exchangedWith = found;
        }
        const auto& pivot = rows[at(pivotRow)];
        for (int target = pivotRow + 1; target < count; ++target) {
            auto& entries = rows[at(target)];
            if (entries[at(column)] == 0) continue;
            const mpq_class factor = entries[at(column)] / pivot[at(column)];
            for (int k = column; k <= unknowns; ++k) entries[at(k)] -= factor * pivot[at(k)];
            step.operations.push_back({target, factor, pivotRow});
        }
        done.pivotColumns.push_back(column);
        if (step.exchangedWith >= 0 || !step.operations.empty()) {
            step.after = rows;
            done.steps.push_back(std::move(step));
        }
        ++pivotRow;
    }
    done.rank = pivotRow;
    done.augmentedRank = done.rank;
    for (int row = done.rank; row < count; ++row)
        if (rows[at(row)][at(unknowns)] != 0) done.augmentedRank = done.rank + 1;
    if (done.rank == unknowns && done.augmentedRank == done.rank)
        done.solution = backSubstitution(rows, unknowns);
    done.echelon = std::move(rows);
    return done;
}

}  // namespace kalimbra

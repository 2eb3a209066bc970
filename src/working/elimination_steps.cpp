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
    // Works only at full rank with one pivot per unknown: the pivot of row i then stands in column
    // i and is not zero. Going upwards means each value used in rest is already known.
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

// entries ← (m × entries − f × pivot)/d on whole numbers: m and f the smallest that cancel the
// column (m > 0), d what the new row's entries share.
RowOperation wholeStep(std::vector<mpq_class>& entries, const std::vector<mpq_class>& pivot,
                       int column, int unknowns) {
    // The entries are whole here, so the numerators are the full values. Both are references, and
    // e points into the row rewritten below, so multiplier and factor have to be computed before
    // that loop.
    const mpz_class& p = pivot[at(column)].get_num();
    const mpz_class& e = entries[at(column)].get_num();
    mpz_class shared;
    // For pivot (2, 1, 5) and row (4, 6, 2), shared is 2, m is 1 and f is 2; the row becomes (0,
    // 4, −8), its content is 4, and it ends as (0, 1, −2).
    mpz_gcd(shared.get_mpz_t(), p.get_mpz_t(), e.get_mpz_t());
    mpz_class multiplier = p / shared;
    mpz_class factor = e / shared;
    // Turning both signs keeps the column cancelled and does not reverse the equation by a
    // negative multiplier.
    if (multiplier < 0) {
        multiplier = -multiplier;
        factor = -factor;
    }
    // Starting from 0 works because gcd(0, x) is |x|. The right-hand side takes part too, so the
    // division leaves it whole.
    mpz_class content = 0;
    for (int k = 0; k <= unknowns; ++k) {
        entries[at(k)] = multiplier * entries[at(k)] - factor * pivot[at(k)];
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), entries[at(k)].get_num_mpz_t());
    }
    // A row that became all zeros leaves content at 0, and this test also keeps it from being a
    // divisor.
    if (content > 1)
        for (int k = 0; k <= unknowns; ++k) entries[at(k)] /= content;
    // Both row numbers are placeholders that eliminate fills in right after the call.
    return {0, mpq_class{factor}, 0, multiplier, content > 1 ? content : mpz_class{1}};
}

}  // namespace

bool allWhole(const ExactRows& rows) {
    for (const auto& row : rows)
        for (const mpq_class& entry : row)
            if (entry.get_den() != 1) return false;
    return true;
}

Elimination eliminate(ExactRows rows, int unknowns) {
    Elimination done;
    // Decided once for the whole run: wholeStep leaves whole rows whole, so the choice holds for
    // every later pivot.
    const bool whole = allWhole(rows);
    const int count = static_cast<int>(rows.size());
    int pivotRow = 0;
    for (int column = 0; column < unknowns && pivotRow < count; ++column) {
        int found = pivotRow;
        while (found < count && rows[at(found)][at(column)] == 0) ++found;
        // pivotRow does not move, so the same row looks for its pivot in the next column.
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
            if (whole) {
                step.operations.push_back(wholeStep(entries, pivot, column, unknowns));
                step.operations.back().target = target;
                step.operations.back().pivotRow = pivotRow;
                continue;
            }
            // The factor is computed before the loop, whose first pass sets this entry to zero.
            // Starting at column is enough, as the pivot's row holds only zeros to its left.
            const mpq_class factor = entries[at(column)] / pivot[at(column)];
            for (int k = column; k <= unknowns; ++k) entries[at(k)] -= factor * pivot[at(k)];
            step.operations.push_back({target, factor, pivotRow});
        }
        done.pivotColumns.push_back(column);
        // The column is recorded for every pivot, but a step only where a row moved or changed;
        // steps can therefore be shorter than pivotColumns, or empty.
        if (step.exchangedWith >= 0 || !step.operations.empty()) {
            step.after = rows;
            done.steps.push_back(std::move(step));
        }
        ++pivotRow;
    }
    done.rank = pivotRow;
    // Rows from rank on have only zero coefficients. One nonzero right-hand side among them reads
    // 0 = c and raises the second rank by exactly 1, however many there are.
    done.augmentedRank = done.rank;
    for (int row = done.rank; row < count; ++row)
        if (rows[at(row)][at(unknowns)] != 0) done.augmentedRank = done.rank + 1;
    // In the other cases solution stays empty, so callers must compare the ranks before reading
    // it.
    if (done.rank == unknowns && done.augmentedRank == done.rank)
        done.solution = backSubstitution(rows, unknowns);
    done.echelon = std::move(rows);
    return done;
}

}  // namespace kalimbra

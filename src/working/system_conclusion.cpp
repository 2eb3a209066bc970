// The solution set and the check of a linear system, exact throughout.
#include "working/system_conclusion.h"

#include <cstddef>

#include "working/exact_text.h"
#include "working/solution_set.h"
#include "working/system_text.h"

namespace kalimbra {
namespace {

// Turns the end of a linear system into text: one solution as a tuple, infinitely many as a tuple
// of affine forms, and a check that puts the values back into each equation. The parametric form
// is rebuilt from the echelon rows by back-substitution. Everything is computed in mpq_class, so
// comparisons with 0 or with a right-hand side need no tolerance. Rows and affine forms share one
// layout: a coefficient per unknown, then the constant or right-hand side, which is why an index
// equal to the count of unknowns is valid.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// An affine form of the free unknowns: one coefficient per unknown, then the constant.
using Affine = std::vector<mpq_class>;

// "2 − y", "−(1/2)y + z", "3": the constant first, as a class writes a parameterised solution.
std::string affineText(const Affine& form, int unknowns) {
    const mpq_class& constant = form[at(unknowns)];
    // A zero constant is left empty so that the first unknown opens the text without a plus sign.
    // The form {0, −2, 3} over x and y reads "3 − 2y", while {0, −2, 0} reads "−2y".
    std::string text = constant != 0 ? fractionText(constant) : "";
    for (int column = 0; column < unknowns; ++column) {
        if (form[at(column)] == 0) continue;
        text += termText(form[at(column)], unknownName(column), text.empty());
    }
    // Nothing was written when each entry is 0, which is an unknown fixed at zero.
    return text.empty() ? "0" : text;
}

}  // namespace

std::string singleSolutionSet(const std::vector<mpq_class>& values) {
    std::vector<std::string> texts;
    for (const mpq_class& value : values) texts.push_back(fractionText(value));
    return solutionSetText({tupleText(texts)});
}

// Each pivot unknown equals its right-hand side minus the terms to the right of the pivot, divided
// by the pivot. With 2x + 4y = 6 and y free, x starts as 6, becomes 6 − 4y, then 3 − 2y, which
// gives "S = {(3 − 2y ; y), y ∈ ℝ}".
std::string parametricSolutionSet(const Elimination& elimination, int unknowns) {
    const auto count = at(unknowns);
    std::vector<bool> isPivot(count, false);
    for (int row = 0; row < elimination.rank; ++row)
        isPivot[at(elimination.pivotColumns[at(row)])] = true;
    // A free unknown stands for itself; each pivot unknown from its row, the last row first.
    std::vector<Affine> forms(count, Affine(count + 1, 0));
    for (std::size_t column = 0; column < count; ++column)
        if (!isPivot[column]) forms[column][column] = 1;
    // Going upwards matters: a row substitutes the forms of the unknowns to its right, and those
    // that are pivots get theirs from lower rows. From the top, their forms would still be all
    // zeros.
    for (int row = elimination.rank - 1; row >= 0; --row) {
        const std::vector<mpq_class>& entries = elimination.echelon[at(row)];
        const auto pivotColumn = at(elimination.pivotColumns[at(row)]);
        Affine form(count + 1, 0);
        form[count] = entries[count];
        // Entries to the left of the pivot are not read, so the echelon form must have zeros
        // there.
        for (std::size_t column = pivotColumn + 1; column < count; ++column)
            for (std::size_t term = 0; term <= count; ++term)
                form[term] -= entries[column] * forms[column][term];
        // The pivots need not be 1, but they must not be 0. The constant is divided along with the
        // coefficients.
        for (mpq_class& term : form) term /= entries[pivotColumn];
        forms[pivotColumn] = form;
    }
    std::vector<std::string> texts;
    std::string freeNames;
    for (std::size_t column = 0; column < count; ++column) {
        texts.push_back(affineText(forms[column], unknowns));
        if (!isPivot[column])
            freeNames += (freeNames.empty() ? "" : ", ") + unknownName(static_cast<int>(column));
    }
    // The tuple is passed as a single member, so the set is not empty and ends with a one-byte
    // "}", which is cut off and added again after the parameters.
    const std::string set = solutionSetText({tupleText(texts)});
    // "S = {(2 − y ; y), y ∈ ℝ}": the parameters named inside the braces.
    return set.substr(0, set.size() - 1) + ", " + freeNames + " \u2208 \u211D}";
}

std::vector<std::string> systemCheckLines(const ExactRows& rows,
                                          const std::vector<mpq_class>& values,
                                          std::size_t longest) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<mpq_class>& entries = rows[row];
        std::string text;
        mpq_class sum = 0;
        for (std::size_t column = 0; column < values.size(); ++column) {
            const mpq_class& coefficient = entries[column];
            // An absent unknown adds nothing to the sum and is not written as "0 × …".
            if (coefficient == 0) continue;
            sum += coefficient * values[column];
            const mpq_class size = abs(coefficient);
            // A value alone needs brackets only for its sign; after × a fraction needs them too.
            const mpq_class& value = values[column];
            const std::string product =
                size == 1 ? (value < 0 ? operandText(value) : fractionText(value))
                          : operandText(size) + " " + std::string{TIMES} + " " + operandText(value);
            if (text.empty())
                text = (coefficient < 0 ? std::string{MINUS} : "") + product;
            else
                text += (coefficient < 0 ? " " + std::string{MINUS} + " " : " + ") + product;
        }
        if (text.empty()) text = "0";
        // Each row needs one entry more than there are values, the right-hand side coming last.
        const mpq_class& rightHandSide = entries[values.size()];
        const std::string named =
            equationName(static_cast<int>(row)) + std::string{NARROW_SPACE} + ": ";
        const std::string unequal =
            sum == rightHandSide ? "" : " \u2260 " + fractionText(rightHandSide);
        std::string line = named + text + " = " + fractionText(sum) + unequal;
        // The length is measured on the whole line, equation name included. The shorter sentence
        // that replaces it is not measured again.
        if (characterCount(line) > longest)
            line = named + "le premier membre vaut " + fractionText(sum) +
                   (sum == rightHandSide
                        ? ", le second membre."
                        : ", et non le second membre " + fractionText(rightHandSide) + ".");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kalimbra

// The worked solution of a linear system that was solved, step by step.
#include "working/elimination_text.h"

#include <cstddef>
#include <limits>

#include "working/book_numbers.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/solution_set.h"
#include "working/system_conclusion.h"
#include "working/system_text.h"

namespace kalimbra {
namespace {

using Lines = std::vector<std::string>;

// From five unknowns, one line per pivot keeps the working short enough to read.
constexpr int GROUPED_FROM = 5;
// Beyond this a line no longer reads at a glance: long numbers are then named, not repeated.
constexpr std::size_t LONGEST_LINE = 200;
constexpr int SHOWN_DIGITS = 15;

// Row and column numbers are int, because −1 marks "no exchange"; this cast serves only for
// indexing.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Ends with a space, unlike heading, because text follows on the same line; addSteps counts on
// this exact ending when it cuts it off.
std::string colon() {
    return std::string{NARROW_SPACE} + ": ";
}

// A line that announces the next ones: "Solution :".
std::string heading(const std::string& text) {
    return text + std::string{NARROW_SPACE} + ":";
}

std::string semicolon() {
    return std::string{NARROW_SPACE} + "; ";
}

void addSystem(Lines& lines, const ExactRows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        lines.push_back(namedRowText(rows[row], static_cast<int>(row)));
}

// "L₂", "L₂ et L₃", "L₂, L₃ et L₄".
std::string listOfRows(const std::vector<RowOperation>& operations) {
    // The last name is joined by " et " and the earlier ones by commas; a single row gets no
    // separator.
    std::string text;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (i > 0) text += i + 1 == operations.size() ? " et " : ", ";
        text += equationName(operations[i].target);
    }
    return text;
}

std::string exchangeText(const PivotStep& step) {
    return equationName(step.row) + " \u2194 " + equationName(step.exchangedWith);
}

// det = a₁b₂ − a₂b₁, with the prompt's letters a and b, its numbers as typed.
void addDeterminant(Lines& lines, const ExactRows& rows, const NumberFormat& format) {
    // Brackets go around a negative number, a fraction, and a text that itself contains a
    // multiplication sign, so that the products below cannot be misread.
    const auto operandText = [&format](const mpq_class& value) {
        const std::string text = numberText(value, format);
        const bool grouped = value < 0 || text.find('/') != std::string::npos ||
                             text.find(TIMES) != std::string::npos;
        return grouped ? "(" + text + ")" : text;
    };
    // Row 0 gives a₁ and b₁ and row 1 gives a₂ and b₂; subscripted also takes indices counted from
    // 0.
    const mpq_class& a1 = rows[0][0];
    const mpq_class& b1 = rows[0][1];
    const mpq_class& a2 = rows[1][0];
    const mpq_class& b2 = rows[1][1];
    const std::string minus = " " + std::string{MINUS} + " ";
    const std::string times = " " + std::string{TIMES} + " ";
    // Computed on exact rationals, so the test against 0 is a true one and not a matter of
    // rounding. With rows (2, 1) and (4, 2) it is 2 × 2 − 4 × 1 = 0.
    const mpq_class det = a1 * b2 - a2 * b1;
    lines.push_back("det = " + subscripted('a', 0) + subscripted('b', 1) + minus +
                    subscripted('a', 1) + subscripted('b', 0));
    lines.push_back("det = " + operandText(a1) + times + operandText(b2) + minus + operandText(a2) +
                    times + operandText(b1) + " = " + numberText(det, format));
    if (det != 0)
        lines.push_back("det \u2260 0" + colon() + "le système a une seule solution.");
    else
        lines.push_back("det = 0" + colon() +
                        "le système n’a pas une seule solution, l’élimination dit s’il n’en a "
                        "aucune ou s’il en a une infinité.");
}

// The smallest power of ten that makes the row whole, as a class clears typed decimals; the least
// common denominator where the row holds other fractions.
mpz_class clearingFactor(const std::vector<mpq_class>& row) {
    // The least common multiple of the denominators, right-hand side included; it is 1 when the
    // row is already whole.
    mpz_class common = 1;
    for (const mpq_class& entry : row)
        mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), entry.get_den_mpz_t());
    // The search for a power of ten goes no further than the square of common, so it ends for a
    // denominator such as 3, which divides none. With common = 20 it passes 1 and 10 and stops at
    // 100; with common = 3 it stops at 10 and the function returns 3.
    mpz_class power = 1;
    while (power % common != 0 && power < common * common) power *= 10;
    return power % common == 0 ? power : common;
}

// "On multiplie L₁ par 100 : 5x + 2y = 10" for each row that holds decimals: the elimination
// then runs on whole numbers, and the solutions are the same.
ExactRows withoutFractions(Lines& lines, const ExactRows& rows) {
    // The work is done on a copy: the caller still needs the rows as typed for the final check.
    ExactRows cleared = rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const mpz_class factor = clearingFactor(rows[row]);
        // A row that is already whole is neither changed nor announced.
        if (factor == 1) continue;
        // The right-hand side is multiplied along with the coefficients, and each row has its own
        // factor. Once every row is whole, eliminate takes its whole-number path.
        for (mpq_class& entry : cleared[row]) entry *= factor;
        lines.push_back("On multiplie " + equationName(static_cast<int>(row)) + " par " +
                        wholeText(factor) + colon() + rowText(cleared[row]));
    }
    return cleared;
}

void addSteps(Lines& lines, const Elimination& elimination, int unknowns) {
    lines.push_back(heading("Méthode du pivot de Gauss"));
    // No pivot needed an exchange or an elimination, so the rows are already in echelon form and
    // there is nothing to print.
    if (elimination.steps.empty()) {
        lines.push_back("Le système est déjà échelonné.");
        return;
    }
    for (const PivotStep& step : elimination.steps) {
        const std::string name = unknownName(step.column);
        // Large systems get one line per pivot, with the exchange and the row operations joined by
        // semicolons; smaller ones get a sentence for each kind of work.
        if (unknowns >= GROUPED_FROM) {
            std::string line = "Pivot de " + name + " en " + equationName(step.row) + colon();
            std::string work;
            if (step.exchangedWith >= 0) work = exchangeText(step);
            // The separator depends on whether work is still empty, so an operation is set off
            // correctly with or without an exchange before it.
            for (const RowOperation& operation : step.operations)
                work += (work.empty() ? "" : semicolon()) + operationText(operation);
            if (characterCount(line + work) <= LONGEST_LINE) {
                lines.push_back(line + work);
            } else {  // one operation a line
                // line already ends with colon(), whose last character is a space; it is cut off
                // so that heading can add its own ending. Both sizes are in bytes, so the narrow
                // space is removed whole.
                lines.push_back(heading(line.substr(0, line.size() - colon().size())));
                if (step.exchangedWith >= 0) lines.push_back(exchangeText(step));
                for (const RowOperation& operation : step.operations)
                    lines.push_back(operationText(operation));
            }
        } else {
            // The exchange comes first because the operations that follow were computed on the
            // rows after it.
            if (step.exchangedWith >= 0)
                lines.push_back(exchangeText(step) + colon() + "on place en " +
                                equationName(step.row) + " une équation où " + name + " figure.");
            if (!step.operations.empty()) {
                lines.push_back(heading("On élimine " + name + " de " +
                                        listOfRows(step.operations) + " à l’aide de " +
                                        equationName(step.row)));
                for (const RowOperation& operation : step.operations)
                    lines.push_back(operationText(operation));
            }
        }
        // Both layouts end by showing the system as this pivot left it, and the next pivot's
        // operations start from these rows.
        addSystem(lines, step.after);
    }
}

std::string rankText(const Elimination& elimination) {
    return "Rang des coefficients" + colon() + std::to_string(elimination.rank) + semicolon() +
           "avec les seconds membres" + colon() + std::to_string(elimination.augmentedRank) + ".";
}

void addNoSolution(Lines& lines, const Elimination& elimination, int unknowns) {
    // From index rank on, every coefficient is zero, so a nonzero right-hand side makes the row a
    // contradiction such as 0 = 5.
    for (std::size_t row = at(elimination.rank); row < elimination.echelon.size(); ++row) {
        const auto& entries = elimination.echelon[row];
        if (entries[at(unknowns)] == 0) continue;
        lines.push_back(equationName(static_cast<int>(row)) + " s’écrit " + rowText(entries) +
                        ", ce qui est impossible" + colon() + "le système n’a aucune solution.");
        // One impossible equation settles it; further ones would add nothing.
        break;
    }
    lines.push_back(rankText(elimination));
}

// Called only when both ranks are equal and below the number of unknowns. The rows past the rank
// are then zero on both sides, which is what the sentence about them states.
void addInfinitelyMany(Lines& lines, const Elimination& elimination, int unknowns) {
    std::string zeros;
    for (std::size_t row = at(elimination.rank); row < elimination.echelon.size(); ++row)
        zeros += (zeros.empty() ? "" : ", ") + equationName(static_cast<int>(row));
    // With no more rows than the rank there is no zero row, and the sentence is left out.
    if (!zeros.empty()) lines.push_back(zeros + colon() + "0 = 0, toujours vrai.");
    // At least 1 here, as the rank is below the number of unknowns: 3 unknowns with rank 2 leave
    // one free and take the singular wording.
    const int free = unknowns - elimination.rank;
    lines.push_back("Le rang est " + std::to_string(elimination.rank) + " pour " +
                    std::to_string(unknowns) + " inconnues" + colon() + std::to_string(free) +
                    (free == 1 ? " inconnue reste libre" : " inconnues restent libres") +
                    ", le système a une infinité de solutions.");
}

// The value of the unknown of `row` from its equation, the later unknowns known.
void addBackStep(Lines& lines, const std::vector<mpq_class>& row, int index, int unknowns,
                 const std::vector<mpq_class>& values) {
    // Relies on full rank, where the pivot of row index stands in column index. Nothing is solved
    // here: the values come from the elimination, and this only writes the path to them.
    const std::string name = unknownName(index);
    const mpq_class& pivot = row[at(index)];
    const std::string left = termText(pivot, name, true);
    const std::string value = fractionText(values[at(index)]);
    // Two texts grow side by side: substituted keeps the known values on the left, moved carries
    // them to the right. For 2x + 3y = 12 with y = 2 they become "2x + 3 × 2" and "12 − 6", and
    // the two lines end with "2x = 12 − 6 = 6, d’où x = 3".
    std::string substituted = left;
    std::string moved = fractionText(row[at(unknowns)]);
    bool others = false;
    for (int column = index + 1; column < unknowns; ++column) {
        const mpq_class& coefficient = row[at(column)];
        if (coefficient == 0) continue;
        // Set even when the known value is 0, because the substitution still has to be shown.
        others = true;
        const mpq_class& known = values[at(column)];
        const mpq_class size = abs(coefficient);
        // A value alone needs brackets only for its sign; after × a fraction needs them too.
        const std::string product =
            size == 1 ? (known < 0 ? operandText(known) : fractionText(known))
                      : operandText(size) + " " + std::string{TIMES} + " " + operandText(known);
        // The sign of the coefficient becomes the operator, so the product itself is written with
        // its absolute value.
        substituted += (coefficient < 0 ? " " + std::string{MINUS} + " " : " + ") + product;
        const mpq_class term = coefficient * known;
        // Signs turn over as a term crosses to the right-hand side. A zero term is left out of
        // moved, though it appears in substituted.
        if (term != 0)
            moved += (term > 0 ? " " + std::string{MINUS} + " " : " + ") + fractionText(abs(term));
    }
    const std::string named = equationName(index) + colon();
    // With a pivot of 1 the left side is already the unknown alone, so a conclusion would only say
    // the same thing twice.
    const std::string result = pivot == 1 ? "" : ", d’où " + name + " = " + value;
    // Nothing to substitute, as for the last unknown: one line such as "3z = 6, d’où z = 2" is
    // enough.
    if (!others) {
        const std::string line = named + left + " = " + fractionText(row[at(unknowns)]);
        // An empty result leaves nothing to move to a second line, so the line is kept whole
        // whatever its length.
        if (characterCount(line + result) <= LONGEST_LINE || result.empty()) {
            lines.push_back(line + result);
        } else {
            lines.push_back(line);
            lines.push_back("d’où " + name + " = " + value);
        }
        return;
    }
    const std::string putIn = named + substituted + " = " + fractionText(row[at(unknowns)]);
    // Equal to the right-hand side less all the known terms, but read back from the exact value
    // instead of being summed again.
    const mpq_class rest = pivot * values[at(index)];
    const std::string restText = fractionText(rest);
    // When every known value is 0, moved and restText are the same, and writing both would give
    // "2x = 6 = 6".
    const std::string solved =
        left + " = " + (moved == restText ? "" : moved + " = ") + restText + result;
    // Both lines must fit, since the second continues the first; if either is too long, the single
    // sentence below replaces the pair.
    if (characterCount(putIn) <= LONGEST_LINE && characterCount(solved) <= LONGEST_LINE) {
        lines.push_back(putIn);
        lines.push_back(solved);
        return;
    }
    // Values too long to repeat: named, as the lines above give them.
    lines.push_back(equationName(index) + ", où l’on remplace les inconnues déjà trouvées par " +
                    "leurs valeurs, donne " + name + " = " + value);
}

// Whether the value is written in full by at most 15 significant digits.
bool decimalIsExact(const mpq_class& value) {
    // Strips the factors 2 and 5 from the denominator. If anything else is left, as with 1/3, the
    // decimal never ends and cannot be exact.
    mpz_class denominator = value.get_den();
    unsigned long twos =
        mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class{2}.get_mpz_t());
    const unsigned long fives =
        mpz_remove(denominator.get_mpz_t(), denominator.get_mpz_t(), mpz_class{5}.get_mpz_t());
    if (denominator != 1) return false;
    // The larger of the two exponents is the number of decimal places needed; from here on twos
    // holds that count.
    twos = twos > fives ? twos : fives;
    mpz_class digits;
    mpz_ui_pow_ui(digits.get_mpz_t(), 10, twos);
    // The value without its decimal point, an exact division: 3/8 needs 3 places, and 3 × 1000 / 8
    // is 375, three digits. The loop then drops trailing zeros, so 1200 counts as two digits, and
    // its test for 0 keeps it from running forever on a zero value.
    digits = abs(value.get_num()) * digits / value.get_den();
    while (digits != 0 && digits % 10 == 0) digits /= 10;
    return digits.get_str().size() <= SHOWN_DIGITS;
}

// Zero, or a magnitude between the smallest normal double and the largest.
bool withinDoubles(const mpq_class& value) {
    // Zero lies below the smallest normal double, so it has to be let through before the magnitude
    // test.
    if (value == 0) return true;
    const mpq_class magnitude = abs(value);
    return magnitude >= mpq_class{std::numeric_limits<double>::min()} &&
           magnitude <= mpq_class{std::numeric_limits<double>::max()};
}

void addSolution(Lines& lines, const Elimination& elimination, int unknowns,
                 const std::vector<SystemValue>& shown, const NumberFormat& format) {
    lines.push_back(heading("Remontée"));
    // From the last unknown up, the order in which each equation needs only values already
    // written. The solution below is listed from the first unknown on.
    for (int row = unknowns - 1; row >= 0; --row)
        addBackStep(lines, elimination.echelon[at(row)], row, unknowns, elimination.solution);
    lines.push_back(heading("Solution"));
    for (int column = 0; column < unknowns; ++column) {
        const mpq_class& value = elimination.solution[at(column)];
        const std::string name = unknownName(column);
        std::string line = name + " = " + fractionText(value);
        // The program writes no decimal beyond the normal doubles: there the fraction stands alone.
        if (!withinDoubles(value)) {
            lines.push_back(line);
            // shown may hold fewer values than there are unknowns, or none, so each index is
            // checked before it is read.
            if (at(column) < shown.size())
                lines.push_back("La réponse affichait " + name + " = " +
                                shownWritten(shown[at(column)].shown, format) +
                                ", mais la valeur exacte est " + fractionText(value) + ".");
            continue;
        }
        const std::string decimal = decimalText(value, format);
        const bool exact = decimalIsExact(value);
        // A whole number of at most 15 significant digits stands alone, as its decimal would
        // repeat it. 3/4 is written "= 3/4 = 0,75", while 1/3, or a whole number with more digits,
        // gets its decimal after the approximation sign.
        if (value.get_den() != 1 || !exact)
            line += (exact ? " = " : " " + std::string{ABOUT} + " ") + decimal;
        lines.push_back(line);
        if (at(column) < shown.size()) {
            const std::string showed = shownWritten(shown[at(column)].shown, format);
            // Both texts are compared as decimals, so the sentence appears only when sameDecimals
            // tells them apart.
            if (!sameDecimals(showed, decimal, format))
                lines.push_back("La réponse affichait " + name + " = " + showed +
                                ", mais la valeur exacte " + fractionText(value) +
                                " s’arrondit à " + decimal + ".");
        }
    }
}

}  // namespace

// Prints the system as typed, clears its fractions, runs the elimination and writes its steps,
// then ends in one of three ways chosen from the two ranks. Only the case of a single solution
// uses shown and checks the result.
std::vector<std::string> eliminationWorking(const ExactRows& rows, int unknowns,
                                            const std::vector<SystemValue>& shown,
                                            const NumberFormat& format) {
    Lines lines{heading("Le système")};
    for (std::size_t row = 0; row < rows.size(); ++row)
        lines.push_back(equationName(static_cast<int>(row)) + colon() +
                        typedRowText(rows[row], format));
    // Uses the rows as typed, before any is multiplied: clearing fractions would change the value
    // of the determinant.
    if (unknowns == 2) addDeterminant(lines, rows, format);
    // withoutFractions adds its own lines while it prepares the argument, so the multiplications
    // stand before the steps that depend on them.
    const Elimination elimination = eliminate(withoutFractions(lines, rows), unknowns);
    addSteps(lines, elimination, unknowns);
    // This test has to come first: a contradictory system can also have a rank below the number of
    // unknowns, and would otherwise be said to have infinitely many solutions.
    if (elimination.augmentedRank > elimination.rank) {
        addNoSolution(lines, elimination, unknowns);
        lines.push_back(solutionSetText({}));
    } else if (elimination.rank < unknowns) {
        addInfinitelyMany(lines, elimination, unknowns);
        lines.push_back(parametricSolutionSet(elimination, unknowns));
    } else {
        addSolution(lines, elimination, unknowns, shown, format);
        const std::string set = singleSolutionSet(elimination.solution);
        // A set too long for one line is written with the names of the unknowns instead, since
        // addSolution has already given each value.
        if (characterCount(set) <= LONGEST_LINE) {
            lines.push_back(set);
        } else {
            std::vector<std::string> names;
            for (int column = 0; column < unknowns; ++column) names.push_back(unknownName(column));
            lines.push_back(solutionSetText({tupleText(names)}) +
                            ", avec les valeurs trouvées ci-dessus.");
        }
        lines.push_back(heading("Vérification dans le système de départ"));
        // The check goes back to rows, not to the multiplied or eliminated ones, so it also covers
        // the clearing of fractions.
        for (std::string& line : systemCheckLines(rows, elimination.solution, LONGEST_LINE))
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kalimbra

// A linear system written as an exercise book writes it.
#include "working/system_text.h"

#include <cstddef>
#include <string_view>

#include "working/book_numbers.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Spells the parts of a linear system, from names of unknowns and equations to whole rows and row
// operations. A row holds one coefficient per unknown and then the right-hand side. The row
// writers skip zero coefficients, join the remaining terms with their signs, and write "0" for a
// side left without terms. The position in this string gives each column its letter, so its order
// fixes the names used throughout the working.
constexpr std::string_view UNKNOWNS = "xyztuv";

// "₀".."₉" follow each other from U+2080.
std::string subscriptDigits(int number) {
    // The digits are written as UTF-8: U+2080 is E2 82 80, and the last byte grows with the digit,
    // so 12 becomes "₁₂". The number must not be negative, since a minus sign has no place in this
    // mapping.
    std::string text;
    for (const char digit : std::to_string(number)) {
        text += "\xE2\x82";
        text += static_cast<char>(0x80 + (digit - '0'));
    }
    return text;
}

// The size of a factor before a name: "" for 1, "3", "(3/2)".
std::string magnitudeBefore(const mpq_class& magnitude) {
    // A factor of 1 is left out, giving "y" and not "1y".
    if (magnitude == 1) return "";
    if (magnitude.get_den() == 1) return fractionText(magnitude);
    return "(" + fractionText(magnitude) + ")";
}

}  // namespace

std::string unknownName(int column) {
    // A column beyond the sixth has no letter and gets "?" in place of an out-of-range read.
    if (column < 0 || column >= static_cast<int>(UNKNOWNS.size())) return "?";
    return std::string(1, UNKNOWNS[static_cast<std::size_t>(column)]);
}

std::string equationName(int row) {
    return "L" + subscriptDigits(row + 1);
}

std::string subscripted(char letter, int row) {
    return std::string(1, letter) + subscriptDigits(row + 1);
}

std::string operandText(const mpq_class& value) {
    if (value >= 0 && value.get_den() == 1) return fractionText(value);
    return "(" + fractionText(value) + ")";
}

// The sign is taken off and written separately: tight against the first term, spaced between later
// ones. Thus −1/2 before y is "−(1/2)y" when first and " − (1/2)y" after. Zero would be written as
// "0y", so callers skip it beforehand.
std::string termText(const mpq_class& coefficient, const std::string& name, bool first) {
    const bool negative = coefficient < 0;
    const std::string size = magnitudeBefore(abs(coefficient)) + name;
    if (first) return (negative ? std::string{MINUS} : "") + size;
    return (negative ? " " + std::string{MINUS} + " " : " + ") + size;
}

std::string rowText(const std::vector<mpq_class>& row) {
    std::string left;
    // Adding 1 on the left, not subtracting it from size(), keeps the unsigned comparison right
    // for an empty row, which ends up as "0 = 0".
    for (std::size_t column = 0; column + 1 < row.size(); ++column) {
        if (row[column] == 0) continue;
        left += termText(row[column], unknownName(static_cast<int>(column)), left.empty());
    }
    if (left.empty()) left = "0";
    return left + " = " + (row.empty() ? "0" : fractionText(row.back()));
}

std::string typedRowText(const std::vector<mpq_class>& row, const NumberFormat& format) {
    std::string left;
    for (std::size_t column = 0; column + 1 < row.size(); ++column) {
        const mpq_class& coefficient = row[column];
        if (coefficient == 0) continue;
        const std::string name = unknownName(static_cast<int>(column));
        const std::string size = numberText(abs(coefficient), format);
        // A number written with a slash or a multiplication sign is bracketed, so that the name
        // after it applies to the whole number.
        const bool grouped =
            size.find('/') != std::string::npos || size.find(TIMES) != std::string::npos;
        const std::string term = (abs(coefficient) == 1 ? ""
                                  : grouped             ? "(" + size + ")"
                                                        : size) +
                                 name;
        if (left.empty())
            left = (coefficient < 0 ? std::string{MINUS} : "") + term;
        else
            left += (coefficient < 0 ? " " + std::string{MINUS} + " " : " + ") + term;
    }
    if (left.empty()) left = "0";
    return left + " = " + (row.empty() ? "0" : numberText(row.back(), format));
}

std::string namedRowText(const std::vector<mpq_class>& row, int index) {
    return equationName(index) + std::string{NARROW_SPACE} + ": " + rowText(row);
}

// The row operation subtracts factor times the pivot row, so the factor is negated for display.
// Multiplier 5, factor −3 and divisor 2, with target 2 and pivot row 0, give "L₃ ← (5L₃ + 3L₁)/2".
std::string operationText(const RowOperation& operation) {
    const std::string target = equationName(operation.target);
    // Subtracting a negative multiple adds it.
    const std::string combination =
        termText(mpq_class{operation.multiplier}, target, true) +
        termText(-operation.factor, equationName(operation.pivotRow), false);
    if (operation.divisor == 1) return target + " \u2190 " + combination;
    return target + " \u2190 (" + combination + ")/" + wholeText(operation.divisor);
}

std::string systemRowWords(const std::vector<Rational>& row) {
    std::vector<mpq_class> exact;
    for (const Rational& entry : row) exact.push_back(exactOf(entry));
    return rowText(exact);
}

}  // namespace kalimbra

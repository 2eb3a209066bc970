// Typed coefficients are decimals; they are written back as decimals, never as fractions.
#include "working/book_numbers.h"

#include <cstddef>

#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Turns exact rationals into the text of a worked line. numberText makes the central choice
// between whole digits, short decimal and fraction, with isShortDecimal as its test; factorText
// then adds parentheses, termText attaches a power of the variable and polynomialText joins the
// terms. The two equation functions convert their Rational values with exactOf and hand
// polynomialText the coefficients, highest power first. Nothing is kept between calls.
constexpr std::size_t SHORT_DIGITS = 15;
// Whole numbers up to this length are written digit by digit, never with an exponent.
constexpr std::size_t WHOLE_DIGITS = 30;
// Below this, a fraction is as quick to read as its decimal.
constexpr unsigned SMALL_DENOMINATOR = 1000;

// Texts that need parentheses before a power or a letter: fractions and powers of ten.
bool needsGrouping(const std::string& text) {
    return text.find('/') != std::string::npos || text.find(TIMES) != std::string::npos;
}

const char* const POWERS[] = {"", "", "\u00B2", "\u00B3"};

// "2x²", "−x", "(1/3)x": a coefficient and its power of the variable, sign included.
std::string termText(const mpq_class& coefficient, std::size_t power, std::string_view variable,
                     const NumberFormat& format) {
    // The constant leaves before the tests for 1 and −1, which would otherwise write the variable
    // in place of its digit.
    if (power == 0) return numberText(coefficient, format);
    const std::string unknown =
        std::string{variable} + (power < std::size(POWERS) ? POWERS[power] : "");
    if (coefficient == 1) return unknown;
    if (coefficient == -1) return std::string{MINUS} + unknown;
    const std::string text = numberText(coefficient, format);
    return (needsGrouping(text) ? "(" + text + ")" : text) + unknown;
}

}  // namespace

bool isShortDecimal(const mpq_class& value) {
    // A copy, since the loops strip it of its factors 2 and 5. A reduced fraction has a finite
    // decimal exactly when nothing else is left: 8 goes down to 1, 6 stops at 3.
    mpz_class denominator = value.get_den();
    unsigned long twos = 0;
    unsigned long fives = 0;
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 2)) {
        denominator /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(denominator.get_mpz_t(), 5)) {
        denominator /= 5;
        ++fives;
    }
    if (denominator != 1) return false;
    // The digits of |value| × 10^k, k the number of decimals, without trailing zeros.
    mpz_class digits;
    // 3/8 has three twos and no five, so k = 3 and the next step gives 3 × 1000 / 8 = 375, three
    // digits. Multiplying before dividing keeps that division exact.
    mpz_ui_pow_ui(digits.get_mpz_t(), 10, twos > fives ? twos : fives);
    digits = abs(value.get_num()) * digits / value.get_den();
    while (digits != 0 && mpz_divisible_ui_p(digits.get_mpz_t(), 10)) digits /= 10;
    return digits.get_str().size() <= SHORT_DIGITS;
}

std::string solutionText(const mpq_class& value, const NumberFormat& format) {
    // Comes before numberText so that a half stays 1/2, where numberText would write 0,5.
    if (value.get_den() < SMALL_DENOMINATOR) return fractionText(value);
    return numberText(value, format);
}

std::string numberText(const mpq_class& value, const NumberFormat& format) {
    // Tested before isShortDecimal, since 10^20 has a single significant digit and would otherwise
    // go to decimalText.
    if (value.get_den() == 1 && mpz_sizeinbase(value.get_num_mpz_t(), 10) <= WHOLE_DIGITS)
        return fractionText(value);
    if (isShortDecimal(value)) return decimalText(value, format);
    return fractionText(value);
}

std::string factorText(const mpq_class& value, const NumberFormat& format) {
    const std::string text = numberText(value, format);
    if (value < 0 || needsGrouping(text)) return "(" + text + ")";
    return text;
}

std::string polynomialText(const std::vector<mpq_class>& coefficients, std::string_view variable,
                           const NumberFormat& format) {
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const mpq_class& coefficient = coefficients[i];
        if (coefficient == 0) continue;
        const std::size_t power = coefficients.size() - 1 - i;
        if (text.empty()) {
            // The first term written, not the first coefficient, carries its own sign: {0, 2, −3}
            // gives "2x − 3".
            text = termText(coefficient, power, variable, format);
        } else {
            // Later signs go into the separator, so the term is written from the absolute value;
            // otherwise the minus would appear twice.
            text += coefficient < 0 ? " " + std::string{MINUS} + " " : " + ";
            text += termText(abs(coefficient), power, variable, format);
        }
    }
    return text.empty() ? "0" : text;
}

std::string decimalStep(bool exact, const std::string& decimal) {
    return (exact ? "= " : std::string{ABOUT} + " ") + decimal;
}

std::string shownDiffersSentence(std::string_view shownName, const std::string& shown,
                                 std::string_view exactName, const std::string& exactForm,
                                 const std::string& decimal, bool decimalIsExact) {
    std::string value = std::string{exactName} + " = " + exactForm;
    if (decimal != exactForm) value += " " + decimalStep(decimalIsExact, decimal);
    return "Le calcul a affiché " + std::string{shownName} + " = " + shown +
           ", à cause de ses arrondis" + std::string{NARROW_SPACE} + "; la valeur exacte est " +
           value + ".";
}

std::string equationWords(const std::vector<Rational>& coefficients, std::string_view variable,
                          const NumberFormat& format) {
    std::vector<mpq_class> exact;
    for (const Rational& coefficient : coefficients) exact.push_back(exactOf(coefficient));
    return polynomialText(exact, variable, format) + " = 0";
}

std::string sumProductEquationWords(const Rational& sum, const Rational& product,
                                    const NumberFormat& format) {
    // A sum of 5 and a product of 6 give "t² − 5t + 6 = 0", whose roots are the two numbers.
    return polynomialText({1, -exactOf(sum), exactOf(product)}, "t", format) + " = 0";
}

}  // namespace kalimbra

// Decimals are read and worked out as rationals and rounded once, when they are written.
#include "working/decimal_steps.h"

#include <array>

#include "core/failure.h"
#include "core/written_number.h"
#include "working/book_numbers.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Beyond these a power of ten grows too costly to hold exactly, and no double comes near.
constexpr long long LARGEST_EXACT_EXPONENT = 10000;
// Far below the 15th digit of any value a square root gives here.
constexpr mp_bitcnt_t ROOT_BITS = 512;
// Whole numbers up to this length are written digit by digit, as numberText writes them.
constexpr std::size_t WHOLE_DIGITS = 30;

mpz_class powerOfTen(long long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

std::string withHyphenMinus(std::string_view text) {
    std::string plain{text};
    for (std::size_t at = plain.find(MINUS); at != std::string::npos; at = plain.find(MINUS))
        plain.replace(at, MINUS.size(), "-");
    return plain;
}

}  // namespace

std::optional<mpq_class> decimalOf(std::string_view text, const NumberFormat& format) {
    WrittenNumber parts;
    try {
        parts = parseWrittenNumber(withHyphenMinus(text), format);
    } catch (const Failure&) {
        return std::nullopt;
    }
    if (parts.isZero()) return mpq_class{0};
    const long long leading = parts.leadingExponent();
    if (leading < -LARGEST_EXACT_EXPONENT || leading > LARGEST_EXACT_EXPONENT) return std::nullopt;
    const long long scale = parts.exponent - static_cast<long long>(parts.fractionDigits());
    mpq_class value{mpz_class{parts.digits, 10}};
    if (scale >= 0)
        value *= powerOfTen(scale);
    else
        value /= powerOfTen(-scale);
    value.canonicalize();
    return parts.negative ? mpq_class{-value} : value;
}

std::optional<mpq_class> typedDecimalOf(const Reading& reading, const NumberFormat& format) {
    if (reading.exact) return exactOf(*reading.exact);
    if (!reading.used) return std::nullopt;
    return decimalOf(reading.typed, format);
}

mpq_class shownDecimalOf(double value, const NumberFormat& format) {
    // The program's own text of a finite double always reads back.
    return decimalOf(shownText(value, format), format).value_or(mpq_class{0});
}

WorkedValue rootOfDecimal(const mpq_class& value) {
    if (value <= 0) return {0, value == 0};  // callers take no root of a negative number
    // √(p/q) = √(pq)/q, exact when pq is a perfect square.
    const mpz_class product = value.get_num() * value.get_den();
    if (mpz_perfect_square_p(product.get_mpz_t())) {
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), product.get_mpz_t());
        mpq_class exact{root, value.get_den()};
        exact.canonicalize();
        return {exact, true};
    }
    mpf_class root{value, ROOT_BITS};
    root = sqrt(root);
    return {mpq_class{root}, false};
}

std::string bookText(const mpq_class& value, const NumberFormat& format) {
    if (!isShortDecimal(value) && value.get_den() == 1 &&
        mpz_sizeinbase(value.get_num_mpz_t(), 10) <= WHOLE_DIGITS)
        return wholeText(value.get_num());
    return decimalText(value, format);
}

std::string equalsText(const WorkedValue& value, const NumberFormat& format) {
    const bool whole = value.value.get_den() == 1 &&
                       mpz_sizeinbase(value.value.get_num_mpz_t(), 10) <= WHOLE_DIGITS;
    const bool written = value.exact && (whole || isShortDecimal(value.value));
    return std::string{written ? "=" : ABOUT} + " " + bookText(value.value, format);
}

std::string shownWritten(double shown, const NumberFormat& format) {
    return decimalText(shownDecimalOf(shown, format), format);
}

std::optional<std::string> shownDiffers(std::string_view name, double shown,
                                        const WorkedValue& exact, std::string_view unit,
                                        const NumberFormat& format) {
    const std::string rounded = decimalText(exact.value, format);
    const std::string showed = shownWritten(shown, format);
    if (sameDecimals(showed, rounded, format)) return std::nullopt;
    return "Le calcul a affiché " + std::string{name} + " = " + withUnit(showed, unit) +
           std::string{NARROW_SPACE} + "; arrondie à 15 chiffres, la valeur exacte est " +
           withUnit(rounded, unit) + ".";
}

std::string withUnit(std::string text, std::string_view unit) {
    if (!unit.empty()) text += " " + std::string{unit};
    return text;
}

std::string quoted(std::string_view text) {
    return "«" + std::string{NARROW_SPACE} + std::string{text} + std::string{NARROW_SPACE} + "»";
}

}  // namespace kalimbra

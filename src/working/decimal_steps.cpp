// Decimals are read and worked out as rationals and rounded once, when they are written.
#include "working/decimal_steps.h"

#include <array>

#include "core/failure.h"
#include "core/written_number.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// Beyond these a power of ten grows too costly to hold exactly, and no double comes near.
constexpr long long LARGEST_EXACT_EXPONENT = 10000;
// Far below the 15th digit of any value a square root gives here.
constexpr mp_bitcnt_t ROOT_BITS = 512;

constexpr std::array<std::string_view, 10> SUPERSCRIPT_DIGITS{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};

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

// "−08" → "⁻⁸", "+24" → "²⁴".
std::string superscriptExponent(std::string_view exponent) {
    std::string text;
    if (exponent.starts_with(MINUS)) {
        text = "⁻";
        exponent.remove_prefix(MINUS.size());
    } else if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
    for (const char digit : exponent)
        text += SUPERSCRIPT_DIGITS[static_cast<std::size_t>(digit - '0')];
    return text;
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
    std::string text = decimalText(value, format);
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    return mantissa + " " + std::string{TIMES} + " 10" + superscriptExponent(text.substr(e + 1));
}

std::string equalsText(const WorkedValue& value, const NumberFormat& format) {
    const std::string text = decimalText(value.value, format);
    const bool written = value.exact && decimalOf(text, format) == value.value;
    return std::string{written ? "=" : ABOUT} + " " + bookText(value.value, format);
}

std::optional<std::string> shownDiffers(std::string_view name, double shown,
                                        const WorkedValue& exact, std::string_view unit,
                                        const NumberFormat& format) {
    if (shownText(shown, format) == decimalText(exact.value, format)) return std::nullopt;
    return "Le calcul a affiché " + std::string{name} + " = " +
           withUnit(bookText(shownDecimalOf(shown, format), format), unit) +
           std::string{NARROW_SPACE} + "; arrondie à 15 chiffres, la valeur exacte est " +
           withUnit(bookText(exact.value, format), unit) + ".";
}

std::string withUnit(std::string text, std::string_view unit) {
    if (!unit.empty()) text += " " + std::string{unit};
    return text;
}

std::string quoted(std::string_view text) {
    return "«" + std::string{NARROW_SPACE} + std::string{text} + std::string{NARROW_SPACE} + "»";
}

}  // namespace kalimbra

// Exact reading of a written decimal: digits, separator, exponent, turned into a rational.
#include "exact_decimal.h"

#include <algorithm>
#include <string>

#include "../core/conversions.h"

namespace kalimbra {
namespace {

// Far below the smallest double; keeps the power of ten of a typed 1E-999999999 cheap.
constexpr long long SMALLEST_DECIMAL_EXPONENT = -10000;
// The running exponent is cut to this after each digit, so the next step reaches at most 10 ×
// 1000000 + 9 and cannot overflow, however many digits follow the E.
constexpr long long FAR_EXPONENT = 1000000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's characters, empty when the text holds nothing but blanks.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The parts of a number that readNumber has already accepted.
struct DecimalParts {
    bool negative = false;
    std::string digits;
    long long fractionDigits = 0;
    long long exponent = 0;  // saturated at ±FAR_EXPONENT
};

// Checks no syntax and reads text[0] at once, so the text must be trimmed and already accepted by
// readNumber. With ',' as separator, "12,50E-3" gives digits "1250", fractionDigits 2 and exponent
// -3.
DecimalParts splitDecimal(std::string_view text, const NumberFormat& format) {
    DecimalParts parts;
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') parts.negative = text[at++] == '-';
    bool separatorSeen = false;
    while (at < text.size()) {
        if (isDigit(text[at])) {
            parts.digits += text[at++];
            if (separatorSeen) ++parts.fractionDigits;
        } else if (!separatorSeen && !format.decimalSeparator.empty() &&
                   text.substr(at).starts_with(format.decimalSeparator)) {
            separatorSeen = true;
            at += format.decimalSeparator.size();
        } else if (!separatorSeen && text[at] == '.') {
            separatorSeen = true;
            ++at;
        } else {
            break;
        }
    }
    if (at < text.size()) {
        ++at;  // the E
        const bool exponentNegative = text[at] == '-';
        if (text[at] == '+' || text[at] == '-') ++at;
        for (; at < text.size(); ++at)
            parts.exponent = std::min(parts.exponent * 10 + (text[at] - '0'), FAR_EXPONENT);
        if (exponentNegative) parts.exponent = -parts.exponent;
    }
    return parts;
}

// The exponent must be at least 0: the cast would turn a negative one into a huge power.
mpz_class powerOfTen(long long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

}  // namespace

mpq_class readExactNumber(std::string_view text, const NumberFormat& format) {
    readNumber(text, format);  // the syntax, BadNumber and Overflow are readNumber's
    const DecimalParts parts = splitDecimal(trimBlanks(text), format);
    // Leading zeros add no magnitude and are left out of the count below; a number made of zeros
    // alone is 0 whatever its sign or exponent.
    const std::size_t firstSignificant = parts.digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return 0;

    // For "12,50E-3", scale is -3 - 2 = -5 and leadingExponent is -5 + 4 - 1 = -2, as in 1.25 ×
    // 10^-2; the value becomes 1250 / 10^5 = 1/80.
    const long long scale = parts.exponent - parts.fractionDigits;
    const long long leadingExponent =
        scale + static_cast<long long>(parts.digits.size() - firstSignificant) - 1;
    if (leadingExponent < SMALLEST_DECIMAL_EXPONENT) return 0;

    mpq_class value{mpz_class{parts.digits.substr(firstSignificant), 10}};
    if (scale >= 0)
        value *= powerOfTen(scale);
    else
        value /= powerOfTen(-scale);
    value.canonicalize();
    // Negating an mpq_class yields an expression object, so it is converted to give both branches
    // one type.
    return parts.negative ? mpq_class{-value} : value;
}

}  // namespace kalimbra

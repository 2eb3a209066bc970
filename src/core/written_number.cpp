// Splitting a typed number into its written parts.
#include "core/written_number.h"

#include <algorithm>

#include "core/failure.h"

namespace kalimbra {
namespace {

// Reads a typed number in one pass, a single index moving over sign, digits, separator and
// exponent, and keeps the digits as text so that nothing is rounded. Each stage stops at the first
// character it cannot use, and anything left over at the end makes the whole text fail with
// BadNumber.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void notANumber() {
    throw Failure{FailureKind::BadNumber};
}

}  // namespace

long long WrittenNumber::leadingExponent() const {
    // For 0.05 the digits are 005, one of them whole, and the first significant one is at index 2:
    // 0 + 1 - 2 - 1 = -2. An all-zero number has no such index, so isZero() must be false here.
    const auto firstSignificant = static_cast<long long>(digits.find_first_not_of('0'));
    return exponent + static_cast<long long>(wholeDigits) - firstSignificant - 1;
}

WrittenNumber parseWrittenNumber(std::string_view typed, const NumberFormat& format) {
    const std::string_view text = trimBlanks(typed);
    WrittenNumber number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number.negative = text[at++] == '-';
    bool separatorSeen = false;
    while (at < text.size()) {
        if (isDigit(text[at])) {
            number.digits += text[at++];
            if (!separatorSeen) ++number.wholeDigits;
        } else if (!separatorSeen && !format.decimalSeparator.empty() &&
                   text.substr(at).starts_with(format.decimalSeparator)) {
            separatorSeen = true;
            at += format.decimalSeparator.size();
        } else if (!separatorSeen && text[at] == '.') {
            // A full stop is read as the separator in every locale: students type both.
            separatorSeen = true;
            ++at;
        } else {
            break;
        }
    }
    // One digit on either side of the separator is enough: ".5" and "5." pass, a lone sign or
    // separator does not.
    if (number.digits.empty()) notANumber();
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            exponentNegative = text[at++] == '-';
        const std::size_t firstDigit = at;
        // Capping after each digit keeps the next multiplication by ten from overflowing, however
        // long the exponent is.
        for (; at < text.size() && isDigit(text[at]); ++at)
            number.exponent =
                std::min(number.exponent * 10 + (text[at] - '0'), WrittenNumber::EXPONENT_LIMIT);
        if (at == firstDigit) notANumber();
        if (exponentNegative) number.exponent = -number.exponent;
    }
    if (at != text.size()) notANumber();
    return number;
}

}  // namespace kalimbra

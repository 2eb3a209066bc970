// Typed text to number, number to text, both correctly rounded through from_chars/to_chars.
#include "core/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/failure.h"
#include "core/written_number.h"

namespace kalimbra {
namespace {

// Turns typed text into doubles and 16-bit integers, and values back into display text. Text read
// goes through parseWrittenNumber and is rebuilt in one fixed ASCII form for from_chars; the
// integer readers add rounding and a range check. Writing starts from 15 decimal digits and a
// power of ten, from which the text is laid out by hand. The Value functions choose a path by
// kind, and reading problems leave as a thrown Failure.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void fail(FailureKind kind) {
    throw Failure{kind};
}

// Rounds to the nearest whole number, halves to the even neighbour; exact for every double.
double roundHalfEven(double number) {
    // floor goes towards minus infinity, so the fraction is never negative: -2.5 gives below -3
    // and fraction 0.5, and the tie goes to -2.
    const double below = std::floor(number);
    const double fraction = number - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    // fmod keeps the sign of below, so an odd negative gives -1; comparing with 0 tests evenness
    // for both signs.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace

double readNumber(std::string_view text, const NumberFormat& format) {
    const WrittenNumber number = parseWrittenNumber(text, format);
    const double zero = number.negative ? -0.0 : 0.0;
    if (number.isZero()) return zero;

    // from_chars takes only a point as separator, whatever the user's format: digits 1234 with
    // wholeDigits 2 and exponent 3 become 12.34e3.
    std::string ascii = number.negative ? "-" : "";
    ascii += number.digits.substr(0, number.wholeDigits);
    ascii += '.';
    ascii += number.digits.substr(number.wholeDigits);
    ascii += 'e' + std::to_string(number.exponent);

    double result = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    // from_chars reports overflow and underflow with this same error and leaves result untouched,
    // so the number's own size must tell them apart.
    if (error == std::errc::result_out_of_range) {
        // Too large is a failure; too small to hold reads as zero.
        if (number.leadingExponent() > 0) fail(FailureKind::Overflow);
        return zero;
    }
    if (error != std::errc{} || end != ascii.data() + ascii.size() || !std::isfinite(result))
        fail(FailureKind::Overflow);
    return result;
}

std::int16_t nearestInteger16(double number) {
    const double whole = roundHalfEven(number);
    // Negated so that NaN, which fails both comparisons, is refused too. Rounding comes first:
    // 32767.5 becomes 32768 and fails, while -32768.5 becomes -32768 and fits.
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max()))
        fail(FailureKind::Overflow);
    return static_cast<std::int16_t>(whole);
}

std::int16_t readInteger16(std::string_view text, const NumberFormat& format) {
    return nearestInteger16(readNumber(text, format));
}

std::string toText(double number, const NumberFormat& format) {
    if (number == 0 || !std::isfinite(number)) return "0";  // -0 shows as 0

    // d.dddddddddddddde±x: 15 significant digits, correctly rounded.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t ePosition = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, ePosition))
        if (isDigit(c)) digits += c;
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePosition + 1);
    // from_chars rejects a leading plus, which to_chars writes for exponents of zero and above.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // The number is nonzero, so at least its first digit survives, which digits.front() below
    // relies on.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    // This is the exponent after rounding: 999999999999999.9 has become 1.00000000000000e+15 and
    // prints as 1E+15. At the low end 0.0001 stays plain and 0.00001 prints as 1E-05.
    if (exponent < -4 || exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) text += format.decimalSeparator + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeCount) {
            text += digits + std::string(wholeCount - digits.size(), '0');
        } else {
            text +=
                digits.substr(0, wholeCount) + format.decimalSeparator + digits.substr(wholeCount);
        }
    } else {
        // Digits 5 with exponent -2 get one zero after the separator: 0.05.
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

std::string toText(const Value& value, const NumberFormat& format) {
    switch (value.kind()) {
        case Value::Kind::Empty:
            return {};
        case Value::Kind::Text:
            return value.asText();
        case Value::Kind::Integer:
            return std::to_string(value.asInteger());
        case Value::Kind::Long:
            return std::to_string(value.asLong());
        case Value::Kind::Double:
            return toText(value.asDouble(), format);
    }
    return {};
}

double toNumber(const Value& value, const NumberFormat& format) {
    switch (value.kind()) {
        case Value::Kind::Empty:
            return 0.0;
        case Value::Kind::Text:
            return readNumber(value.asText(), format);
        case Value::Kind::Integer:
            return value.asInteger();
        case Value::Kind::Long:
            return value.asLong();
        case Value::Kind::Double:
            return value.asDouble();
    }
    return 0.0;
}

}  // namespace kalimbra

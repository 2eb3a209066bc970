// Exact rationals and radicals written as in an exercise book, rounded once from the exact value.
#include "working/exact_text.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/conversions.h"

namespace kalimbra {
namespace {

// The first bracket of a square root, in bits after the point; finer ones double it.
constexpr mp_bitcnt_t RADICAL_BITS = 128;
constexpr int SHOWN_DIGITS = 15;
// French typography groups the digits of a whole part by three from four digits on.
constexpr std::size_t GROUPED_FROM = 4;

constexpr std::array<std::string_view, 10> SUPERSCRIPT_DIGITS{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};

// "⁻¹¹", "²²".
std::string superscript(long exponent) {
    std::string text = exponent < 0 ? "⁻" : "";
    for (const char digit : std::to_string(std::labs(exponent)))
        text += SUPERSCRIPT_DIGITS[static_cast<std::size_t>(digit - '0')];
    return text;
}

// Up to 15 significant digits as an exercise book writes them: plain from 10⁻⁴ to below 10¹⁵,
// else d,ddd × 10ⁿ; the whole part grouped by three. A rounded value keeps all 15 digits, its
// trailing zeros included, since they are digits it is known to; an exact one drops them.
std::string bookDecimal(const mpz_class& rounded, long exponent, bool negative, bool exact,
                        const NumberFormat& format) {
    std::string digits = rounded.get_str();
    if (exact) digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = negative ? std::string{MINUS} : "";
    if (exponent < -4 || exponent >= SHOWN_DIGITS) {
        if (digits == "1") return text + "10" + superscript(exponent);
        text += digits.front();
        if (digits.size() > 1) text += format.decimalSeparator + digits.substr(1);
        text += " " + std::string{TIMES} + " 10" + superscript(exponent);
    } else if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeCount)
            text += groupedDigits(digits + std::string(wholeCount - digits.size(), '0'));
        else
            text += groupedDigits(digits.substr(0, wholeCount)) + format.decimalSeparator +
                    digits.substr(wholeCount);
    } else {
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

// |value| = digits × 10^(exponent − count + 1), digits a whole number of `count` digits,
// correctly rounded (half away from zero) from the exact `value`; whether no digit was lost.
bool roundToDigits(const mpq_class& magnitude, int count, mpz_class& digits, long& exponent) {
    // A first guess of the exponent from the sizes of numerator and denominator, then adjusted.
    exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
               static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    const mpz_class ten{10};
    mpz_class smallest;  // of `count` digits
    mpz_pow_ui(smallest.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(count - 1));
    const mpz_class beyond = smallest * 10;  // the smallest of one digit more
    for (;;) {
        mpq_class scaled = magnitude;
        const long shift = count - 1 - exponent;
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), ten.get_mpz_t(),
                   static_cast<unsigned long>(std::labs(shift)));
        if (shift >= 0)
            scaled *= power;
        else
            scaled /= power;
        // The exponent is settled on the digits before rounding: rounding 99…95 at one digit
        // too few would carry into `count` digits and be taken for a value ten times larger.
        const mpz_class truncated = scaled.get_num() / scaled.get_den();
        if (truncated >= beyond) {
            ++exponent;
        } else if (truncated < smallest) {
            --exponent;
        } else {
            digits = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
            if (digits == beyond) {  // 999…9,5 rounds up to the next power of ten
                digits = smallest;
                ++exponent;
            }
            return scaled.get_den() == 1;
        }
    }
}

bool roundTo15(const mpq_class& magnitude, mpz_class& digits, long& exponent) {
    return roundToDigits(magnitude, SHOWN_DIGITS, digits, exponent);
}

mpq_class ratio(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class value{numerator, denominator};
    value.canonicalize();
    return value;
}

}  // namespace

mpz_class wholeOf(std::string_view digits) {
    if (!isWholeNumberText(digits)) throw std::invalid_argument{"not a whole number in decimal"};
    return mpz_class{std::string{digits}, 10};
}

mpq_class exactOf(const Rational& rational) {
    if (!rational.isCanonical()) throw std::invalid_argument{"not a rational in decimal"};
    mpq_class value{rational.text(), 10};
    value.canonicalize();
    return value;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
    return count;
}

std::string groupedDigits(std::string_view digits) {
    if (digits.size() < GROUPED_FROM) return std::string{digits};
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) text += NARROW_SPACE;
        text += digits[at];
    }
    return text;
}

std::string wholeText(const mpz_class& value) {
    return (value < 0 ? std::string{MINUS} : "") + groupedDigits(mpz_class{abs(value)}.get_str());
}

std::string fractionText(const mpq_class& value) {
    if (value.get_den() == 1) return wholeText(value.get_num());
    return wholeText(value.get_num()) + "/" + groupedDigits(value.get_den().get_str());
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Each decimal written in `text` without the zeros that end its decimals, nor its separator
// where no decimal is left.
std::string withoutTrailingZeros(std::string_view text, const NumberFormat& format) {
    const std::string& separator = format.decimalSeparator;
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const bool decimals = text.substr(at).starts_with(separator) && at > 0 &&
                              isDigit(text[at - 1]) && at + separator.size() < text.size() &&
                              isDigit(text[at + separator.size()]);
        if (!decimals) {
            result += text[at++];
            continue;
        }
        std::size_t end = at + separator.size();
        while (end < text.size() && isDigit(text[end])) ++end;
        std::string_view digits = text.substr(at + separator.size(), end - at - separator.size());
        while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
        if (!digits.empty()) result += separator + std::string{digits};
        at = end;
    }
    // "1 × 10²⁰" is the same number as "10²⁰", which is how a power of ten alone is written.
    const std::string one = "1 " + std::string{TIMES} + " 10";
    for (std::size_t at = result.find(one); at != std::string::npos; at = result.find(one, at)) {
        const bool mantissa =
            at > 0 && (isDigit(result[at - 1]) ||
                       (at >= separator.size() &&
                        result.compare(at - separator.size(), separator.size(), separator) == 0));
        if (!mantissa)
            result.erase(at, one.size() - 2);
        else
            at += one.size();
    }
    return result;
}

}  // namespace

bool sameDecimals(std::string_view written, std::string_view other, const NumberFormat& format) {
    return withoutTrailingZeros(written, format) == withoutTrailingZeros(other, format);
}

std::string decimalText(const mpq_class& value, const NumberFormat& format) {
    if (value == 0) return "0";
    mpz_class digits;
    long exponent = 0;
    const bool exact = roundTo15(abs(value), digits, exponent);
    return bookDecimal(digits, exponent, value < 0, exact, format);
}

std::string significantText(const mpq_class& value, int count, const NumberFormat& format) {
    if (value == 0 || count < 1) return "0";
    mpz_class rounded;
    long exponent = 0;
    roundToDigits(abs(value), count, rounded, exponent);
    const std::string digits = rounded.get_str();  // its zeros are significant: all are kept
    std::string text = value < 0 ? std::string{MINUS} : "";
    if (exponent >= 3 || exponent < -2) {
        text += digits.front();
        if (digits.size() > 1) text += format.decimalSeparator + digits.substr(1);
        return text + " " + std::string{TIMES} + " 10" + superscript(exponent);
    }
    if (exponent < 0)
        return text + "0" + format.decimalSeparator +
               std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeCount)
        return text + digits + std::string(wholeCount - digits.size(), '0');
    return text + digits.substr(0, wholeCount) + format.decimalSeparator +
           digits.substr(wholeCount);
}

std::string radicalText(const Radical& value) {
    const mpq_class rational = exactOf(value.rational);
    const mpq_class coefficient = exactOf(value.coefficient);
    if (coefficient == 0 || value.radicand == "1") return fractionText(rational + coefficient);
    // (p + q√r)/d over the least common denominator.
    mpz_class denominator;
    mpz_lcm(denominator.get_mpz_t(), rational.get_den_mpz_t(), coefficient.get_den_mpz_t());
    const mpz_class p = rational.get_num() * (denominator / rational.get_den());
    const mpz_class q = coefficient.get_num() * (denominator / coefficient.get_den());
    const std::string root = std::string{ROOT} + groupedDigits(value.radicand);
    const std::string qRoot = (abs(q) == 1 ? "" : wholeText(abs(q))) + root;
    std::string numerator;
    if (p == 0) {
        numerator = (q < 0 ? std::string{MINUS} : "") + qRoot;
    } else {
        numerator =
            fractionText(mpq_class{p}) + (q < 0 ? " " + std::string{MINUS} + " " : " + ") + qRoot;
    }
    if (denominator == 1) return numerator;
    if (p == 0) return numerator + "/" + wholeText(denominator);
    return "(" + numerator + ")/" + wholeText(denominator);
}

std::string angleText(const mpq_class& overPi) {
    if (overPi == 0) return "0";
    const mpz_class numerator = abs(overPi.get_num());
    std::string text = overPi < 0 ? std::string{MINUS} : "";
    if (numerator != 1) text += numerator.get_str();
    text += "π";
    if (overPi.get_den() != 1) text += "/" + overPi.get_den().get_str();
    return text;
}

std::string angleOverPiText(const Rational& overPi) {
    return angleText(exactOf(overPi));
}

std::string radicalDecimalText(const Radical& value, const NumberFormat& format) {
    return rootDecimalText(exactOf(value.rational), exactOf(value.coefficient),
                           mpq_class{wholeOf(value.radicand)}, format);
}

std::string rootDecimalText(const mpq_class& rational, const mpq_class& coefficient,
                            const mpq_class& radicand, const NumberFormat& format) {
    if (radicand < 0) throw std::invalid_argument{"square root of a negative number"};
    // √(p/q) = √(pq)/q; pq a perfect square makes the value rational, rounded exactly.
    const mpz_class product = radicand.get_num() * radicand.get_den();
    if (coefficient == 0 || mpz_perfect_square_p(product.get_mpz_t()))
        return decimalText(rational + coefficient * ratio(sqrt(product), radicand.get_den()),
                           format);
    // Irrational, so never on a tie: both ends of a narrow enough bracket round alike.
    for (mp_bitcnt_t bits = RADICAL_BITS;; bits *= 2) {
        const mpz_class scaled = product << (2 * bits);
        const mpz_class low = sqrt(scaled);  // ⌊√(pq)·2^bits⌋
        const mpz_class scale = radicand.get_den() << bits;
        const std::string below = decimalText(rational + coefficient * ratio(low, scale), format);
        const std::string above =
            decimalText(rational + coefficient * ratio(low + 1, scale), format);
        if (below == above) return below;
    }
}

std::string shownText(double value, const NumberFormat& format) {
    return withMinusSign(toText(value, format));
}

std::string withMinusSign(std::string text) {
    if (text.starts_with('-')) text.replace(0, 1, MINUS);
    if (const std::size_t e = text.find("E-"); e != std::string::npos)
        text.replace(e + 1, 1, MINUS);
    return text;
}

}  // namespace kalimbra

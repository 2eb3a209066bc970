// Exact rationals and radicals written as in an exercise book, rounded once from the exact value.
#include "working/exact_text.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/conversions.h"

namespace kalimbra {
namespace {

// Enough bits that a radical's 15 digits are never in doubt (ties cannot happen for irrational
// numbers, and rationals are rounded exactly).
constexpr mp_bitcnt_t RADICAL_BITS = 512;
constexpr int SHOWN_DIGITS = 15;

// 15 significant digits written as the program writes numbers (core's toText): plain from
// 1E-4 to below 1E15, else d,dddE±xx; trailing zeros dropped. Written from the digits, so that
// values beyond the range of doubles are written too.
std::string programText(const mpz_class& rounded, long exponent, bool negative,
                        const NumberFormat& format) {
    std::string digits = rounded.get_str();
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = negative ? std::string{MINUS} : "";
    if (exponent < -4 || exponent >= SHOWN_DIGITS) {
        text += digits.front();
        if (digits.size() > 1) text += format.decimalSeparator + digits.substr(1);
        const long magnitude = std::labs(exponent);
        text += exponent < 0 ? "E" + std::string{MINUS} : "E+";
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeCount)
            text += digits + std::string(wholeCount - digits.size(), '0');
        else
            text +=
                digits.substr(0, wholeCount) + format.decimalSeparator + digits.substr(wholeCount);
    } else {
        text += "0" + format.decimalSeparator +
                std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

// |value| = digits × 10^(exponent − 14), digits a whole number of 15 digits, correctly rounded
// (half away from zero) from the exact `value`.
void roundTo15(const mpq_class& magnitude, mpz_class& digits, long& exponent) {
    // A first guess of the exponent from the sizes of numerator and denominator, then adjusted.
    exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
               static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    const mpz_class ten{10};
    const mpz_class smallestOf15Digits{100'000'000'000'000};
    const mpz_class smallestOf16Digits{1'000'000'000'000'000};
    for (;;) {
        mpq_class scaled = magnitude;
        const long shift = SHOWN_DIGITS - 1 - exponent;
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), ten.get_mpz_t(),
                   static_cast<unsigned long>(std::labs(shift)));
        if (shift >= 0)
            scaled *= power;
        else
            scaled /= power;
        mpz_class twice = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
        if (twice >= smallestOf16Digits) {
            ++exponent;
        } else if (twice < smallestOf15Digits) {
            --exponent;
        } else {
            digits = twice;
            return;
        }
    }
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

std::string fractionText(const mpq_class& value) {
    return withMinusSign(value.get_str());
}

std::string decimalText(const mpq_class& value, const NumberFormat& format) {
    if (value == 0) return "0";
    mpz_class digits;
    long exponent = 0;
    roundTo15(abs(value), digits, exponent);
    return programText(digits, exponent, value < 0, format);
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
    const std::string root = std::string{ROOT} + value.radicand;
    const std::string qRoot = (abs(q) == 1 ? "" : mpz_class{abs(q)}.get_str()) + root;
    std::string numerator;
    if (p == 0) {
        numerator = (q < 0 ? std::string{MINUS} : "") + qRoot;
    } else {
        numerator =
            fractionText(mpq_class{p}) + (q < 0 ? " " + std::string{MINUS} + " " : " + ") + qRoot;
    }
    if (denominator == 1) return numerator;
    if (p == 0) return numerator + "/" + denominator.get_str();
    return "(" + numerator + ")/" + denominator.get_str();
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
    const mpq_class rational = exactOf(value.rational);
    const mpq_class coefficient = exactOf(value.coefficient);
    if (coefficient == 0 || value.radicand == "1")
        return decimalText(rational + coefficient, format);
    mpf_class root{wholeOf(value.radicand), RADICAL_BITS};
    root = sqrt(root);
    mpf_class sum{rational, RADICAL_BITS};
    sum += mpf_class{coefficient, RADICAL_BITS} * root;
    // Exact enough to round as a rational: an irrational value is never on a tie.
    return decimalText(mpq_class{sum}, format);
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

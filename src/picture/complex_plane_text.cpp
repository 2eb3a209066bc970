// The texts of the complex plane's pictures, in French typography.
#include "picture/complex_plane_text.h"

#include <cmath>

#include "core/conversions.h"

namespace kalimbra {
namespace {

constexpr const char* MINUS = "\u2212";

// Rational::text writes an ASCII hyphen; a picture writes a minus sign.
std::string withMinusSign(std::string text) {
    if (!text.empty() && text.front() == '-') text.replace(0, 1, MINUS);
    return text;
}

bool isZero(const Rational& number) {
    return number.numerator == "0" || number.numerator == "-0";
}

bool isNegative(const Rational& number) {
    return !number.numerator.empty() && number.numerator.front() == '-';
}

Rational absolute(Rational number) {
    if (isNegative(number)) number.numerator.erase(0, 1);
    return number;
}

// "√3", "2√3", "(1/2)√3": the root term without its sign.
std::string rootTerm(const Rational& coefficient, const std::string& radicand) {
    const std::string root = "\u221A" + radicand;
    if (coefficient.numerator == "1" && coefficient.denominator == "1") return root;
    if (coefficient.isWhole()) return coefficient.numerator + root;
    return "(" + coefficient.text() + ")" + root;
}

}  // namespace

std::string minusSignedText(double number, const NumberFormat& format) {
    return withMinusSign(toText(number, format));
}

std::string algebraicText(ComputedComplex z, const NumberFormat& format) {
    const auto imaginaryTerm = [&](double magnitude) {
        return magnitude == 1 ? std::string("i") : toText(magnitude, format) + "i";
    };
    if (z.imaginary == 0) return minusSignedText(z.real, format);
    const std::string sign = z.imaginary < 0 ? MINUS : "";
    if (z.real == 0) return sign + imaginaryTerm(std::abs(z.imaginary));
    return minusSignedText(z.real, format) + (z.imaginary < 0 ? " \u2212 " : " + ") +
           imaginaryTerm(std::abs(z.imaginary));
}

std::string radicalText(const Radical& number) {
    const bool hasRoot = !isZero(number.coefficient) && number.radicand != "1";
    if (!hasRoot) return withMinusSign(number.rational.text());
    const std::string root = rootTerm(absolute(number.coefficient), number.radicand);
    if (isZero(number.rational)) return (isNegative(number.coefficient) ? MINUS : "") + root;
    return withMinusSign(number.rational.text()) +
           (isNegative(number.coefficient) ? " \u2212 " : " + ") + root;
}

std::string angleOverPiText(const Rational& overPi) {
    if (isZero(overPi)) return "0";
    const std::string sign = isNegative(overPi) ? MINUS : "";
    const Rational size = absolute(overPi);
    const std::string times = size.numerator == "1" ? "" : size.numerator;
    const std::string over = size.isWhole() ? "" : "/" + size.denominator;
    return sign + times + "\u03C0" + over;
}

}  // namespace kalimbra

// Real and imaginary parts are written with the minus sign, fractions in brackets before i.
#include "working/complex_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "working/decimal_steps.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// |value|·i: "i", "14i", "(14/17)i".
std::string imaginaryMagnitude(const mpq_class& magnitude) {
    if (magnitude == 1) return "i";
    if (magnitude.get_den() == 1) return fractionText(magnitude) + "i";
    return "(" + fractionText(magnitude) + ")i";
}

}  // namespace

std::string algebraicText(const mpq_class& real, const mpq_class& imaginary) {
    if (imaginary == 0) return fractionText(real);
    const std::string imaginaryTerm = imaginaryMagnitude(abs(imaginary));
    if (real == 0) return (imaginary < 0 ? std::string{MINUS} : "") + imaginaryTerm;
    return fractionText(real) + (imaginary < 0 ? " " + std::string{MINUS} + " " : " + ") +
           imaginaryTerm;
}

std::string bracketedFactor(const mpq_class& value) {
    return value < 0 ? "(" + fractionText(value) + ")" : fractionText(value);
}

std::optional<mpq_class> wholeNumberOf(const Reading& reading) {
    if (!reading.used || !std::isfinite(*reading.used)) return std::nullopt;
    // A 16-bit whole number: the double holds it exactly.
    return mpq_class{*reading.used};
}

std::optional<std::string> roundedAnswerSentence(const Reading& reading, std::string_view what,
                                                 const NumberFormat& format) {
    const auto used = wholeNumberOf(reading);
    const auto typed = typedDecimalOf(reading, format);
    if (!used || !typed || *used == *typed) return std::nullopt;
    return "Pour " + std::string{what} + ", " + decimalText(*typed, format) + " est arrondi à " +
           fractionText(*used) + std::string{NARROW_SPACE} +
           ": le calcul ne travaille que sur des parties entières.";
}

std::string wholeRangeText() {
    return wholeText(std::numeric_limits<std::int16_t>::min()) + " à " +
           wholeText(std::numeric_limits<std::int16_t>::max());
}

}  // namespace kalimbra

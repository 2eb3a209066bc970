// Real and imaginary parts are written with the minus sign, an imaginary fraction as "14i/17".
#include "working/complex_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "working/book_numbers.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"

namespace kalimbra {
namespace {

// |value|·i: "i", "14i", "i/2", "14i/17".
std::string imaginaryMagnitude(const mpq_class& magnitude) {
    // The sign is left to the callers, which pass abs(imaginary) and put the minus sign in front
    // themselves.
    const mpz_class& numerator = magnitude.get_num();
    // A coefficient of 1 is not written, and the i stays on the numerator, so 1/2 gives "i/2" and
    // 14/17 gives "14i/17".
    const std::string top = numerator == 1 ? "i" : wholeText(numerator) + "i";
    if (magnitude.get_den() == 1) return top;
    return top + "/" + wholeText(magnitude.get_den());
}

}  // namespace

std::string algebraicText(const mpq_class& real, const mpq_class& imaginary) {
    // Testing the imaginary part first lets 0 + 0i come out as "0"; the real == 0 case below can
    // then count on a nonzero imaginary part.
    if (imaginary == 0) return fractionText(real);
    const std::string imaginaryTerm = imaginaryMagnitude(abs(imaginary));
    if (real == 0) return (imaginary < 0 ? std::string{MINUS} : "") + imaginaryTerm;
    // The sign becomes the operator between the two terms, which is why the imaginary term was
    // built from its absolute value: 3 and −4 give "3 − 4i", not "3 + −4i".
    return fractionText(real) + (imaginary < 0 ? " " + std::string{MINUS} + " " : " + ") +
           imaginaryTerm;
}

std::string bracketedFactor(const mpq_class& value) {
    return value < 0 ? "(" + fractionText(value) + ")" : fractionText(value);
}

std::optional<mpq_class> wholeNumberOf(const Reading& reading) {
    // GMP has no infinity or NaN, so a double that is not finite must be stopped before it becomes
    // a rational.
    if (!reading.used || !std::isfinite(*reading.used)) return std::nullopt;
    // A 16-bit whole number: the double holds it exactly.
    return mpq_class{*reading.used};
}

std::optional<std::string> roundedAnswerSentence(const Reading& reading, std::string_view what,
                                                 const NumberFormat& format) {
    const auto used = wholeNumberOf(reading);
    const auto typed = typedDecimalOf(reading, format);
    // The comparison is between exact rationals, not texts: 2,5 worked with as a whole number gets
    // a sentence, while "3,0" equals 3 and gets none.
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

namespace kalimbra {

std::string typedComplex(const mpq_class& real, const mpq_class& imaginary,
                         const NumberFormat& format) {
    // Two whole parts need no decimals, so both writers give the same text for them.
    if (real.get_den() == 1 && imaginary.get_den() == 1) return algebraicText(real, imaginary);
    std::string text;
    // A zero real part leaves text empty when an imaginary part follows, which the text.empty()
    // test below relies on; 0 + 0i still writes its zero.
    if (real != 0 || imaginary == 0) text = numberText(real, format);
    if (imaginary == 0) return text;
    // A magnitude of 1 leaves an empty coefficient, so that the term reads "i" and not "1i".
    const std::string magnitude = abs(imaginary) == 1 ? "" : numberText(abs(imaginary), format);
    const std::string term = magnitude + "i";
    if (text.empty()) return (imaginary < 0 ? std::string{MINUS} : "") + term;
    return text + (imaginary < 0 ? " " + std::string{MINUS} + " " : " + ") + term;
}

std::optional<TypedParts> typedPartsOf(const ComplexOperationOutcome& found,
                                       const NumberFormat& format) {
    const std::array<const Reading*, 4> readings{&found.real1, &found.imaginary1, &found.real2,
                                                 &found.imaginary2};
    std::array<mpq_class, 4> parts;
    bool rounded = false;
    // One part without a usable whole number ends the whole function, since no operation could be
    // worked out on three parts.
    for (std::size_t part = 0; part < readings.size(); ++part) {
        const auto whole = wholeNumberOf(*readings[part]);
        if (!whole) return std::nullopt;
        const auto typed = typedDecimalOf(*readings[part], format);
        // Where the text cannot be read exactly, the whole number stands in for it; such a part
        // then equals *whole and does not set rounded.
        parts[part] = typed.value_or(*whole);
        rounded = rounded || parts[part] != *whole;
    }
    // The order of readings fixes the letters: a and b are the parts of the first number, c and d
    // those of the second.
    TypedParts typed{parts[0], parts[1], parts[2], parts[3], std::nullopt, rounded, false};
    // Tested on the values, not on the texts: a part typed "2,0" has denominator 1 and does not
    // count as a decimal.
    typed.decimals = typed.a.get_den() != 1 || typed.b.get_den() != 1 || typed.c.get_den() != 1 ||
                     typed.d.get_den() != 1;
    const mpq_class &a = typed.a, &b = typed.b, &c = typed.c, &d = typed.d;
    switch (found.operation) {
        case ComplexOperationOutcome::Operation::Sum:
            typed.result = std::pair<mpq_class, mpq_class>{a + c, b + d};
            break;
        case ComplexOperationOutcome::Operation::Product:
            // (1 + 2i)(3 + 4i) gives 3 − 8 = −5 and 4 + 6 = 10, hence −5 + 10i.
            typed.result = std::pair<mpq_class, mpq_class>{a * c - b * d, a * d + b * c};
            break;
        case ComplexOperationOutcome::Operation::Quotient: {
            // This is c² + d², zero only when both parts of the divisor are zero; result then
            // stays empty. For 1/(1 − i) it is 2, and the parts are (1 + 0)/2 and (0 + 1)/2, hence
            // 1/2 + i/2.
            const mpq_class squaredModulus = c * c + d * d;
            if (squaredModulus != 0)
                typed.result = std::pair<mpq_class, mpq_class>{(a * c + b * d) / squaredModulus,
                                                               (b * c - a * d) / squaredModulus};
            break;
        }
    }
    return typed;
}

std::string resultText(const TypedParts& parts, const NumberFormat& format) {
    if (!parts.result) return "";
    const auto& [real, imaginary] = *parts.result;
    // Both parts must pass, so that one result never mixes a decimal part with a fraction part.
    const bool short_ = isShortDecimal(real) && isShortDecimal(imaginary);
    if (parts.decimals && short_) return typedComplex(real, imaginary, format);
    return algebraicText(real, imaginary);
}

}  // namespace kalimbra

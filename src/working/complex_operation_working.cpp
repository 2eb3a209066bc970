// z₁ + z₂, z₁ × z₂ and z₁/z₂ worked part by part on the parts as typed, exactly; where the
// calculation rounded a part to a whole number, what it found on those follows.
#include <array>
#include <optional>
#include <utility>

#include "working/answer_sentences.h"
#include "working/book_numbers.h"
#include "working/complex_text.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

using Operation = ComplexOperationOutcome::Operation;

// Works a sum, product or quotient of two complex numbers on their parts as typed, then says where
// the calculation departed from it. An unfinished calculation goes to answerFailure, which picks
// one sentence. Otherwise complexOperationWorking takes the typed parts and their exact result
// from typedPartsOf, and one of the three work functions appends its steps. Two sets of numbers
// run side by side: the typed parts, which the steps use, and the whole parts the calculation
// read, which appear only when rounding changed something. These names stand in the order of the
// questions, and the arrays of readings must keep the same order.
constexpr std::array<std::string_view, 4> ANSWER_NAMES{
    "la partie réelle de z₁", "la partie imaginaire de z₁", "la partie réelle de z₂",
    "la partie imaginaire de z₂"};

// Holds either the typed parts or the whole ones; b and d are the real factors of i.
struct Components {
    mpq_class a, b, c, d;  // z₁ = a + ib, z₂ = c + id
};

std::string spaced(std::string_view sign) {
    return " " + std::string{sign} + " ";
}

std::string answerFailure(const Outcome& outcome, const ComplexOperationOutcome& found,
                          const NumberFormat& format) {
    // Pointers into found, in the order of ANSWER_NAMES, so one index gives a reading and its
    // name.
    const std::array<const Reading*, 4> readings{&found.real1, &found.imaginary1, &found.real2,
                                                 &found.imaginary2};
    const int question = outcome.question;
    // The bounds keep the index within both arrays of four.
    if (outcome.ending == Ending::BadNumber && question >= 1 && question <= 4) {
        const auto index = static_cast<std::size_t>(question - 1);
        return notANumberSentence(ANSWER_NAMES[index], question, readings[index]->typed, format);
    }
    // A part beyond 16 bits is the first one read without a number.
    for (std::size_t index = 0; outcome.ending == Ending::Overflow && index < readings.size();
         ++index)
        if (!readings[index]->used && !readings[index]->typed.empty())
            return "Le calcul travaille sur des entiers de " + wholeRangeText() +
                   std::string{NARROW_SPACE} + ": " + std::string{ANSWER_NAMES[index]} +
                   " (question " + std::to_string(index + 1) + ") en sort.";
    // Comes after the loop, so a part out of range is reported first. A quotient that still has no
    // exact real part is then put down to z₂ = 0.
    if (outcome.ending == Ending::Overflow && found.operation == Operation::Quotient &&
        !found.exactReal)
        return "z₂ = 0" + std::string{NARROW_SPACE} + ": on ne peut pas diviser par 0.";
    // Here the exact result is known, so it is given although the calculation could not finish.
    if (outcome.ending == Ending::Overflow && found.exactReal && found.exactImaginary)
        return "Le résultat exact est " +
               algebraicText(exactOf(*found.exactReal), exactOf(*found.exactImaginary)) +
               ", mais un nombre du calcul sort des entiers de " + wholeRangeText() +
               " sur lesquels il travaille.";
    return endingSentence(outcome.ending);
}

// A typed part inside a sum or a product, as typed: "1,5", "(−4)".
std::string factor(const mpq_class& value, const NumberFormat& format) {
    // Keeps a sign from following an operator directly: "2 × (−4)" rather than "2 × −4". It also
    // makes a negative base readable in "(−4)²".
    return value < 0 ? "(" + numberText(value, format) + ")" : numberText(value, format);
}

void workSum(const Components& z, WorkingLines& lines, const NumberFormat& format) {
    lines.push_back("On ajoute les parties réelles entre elles, puis les parties imaginaires" +
                    std::string{NARROW_SPACE} + ":");
    // Only the second number of each bracket follows a plus and needs factor. 1 + 2i and 3 − 4i
    // give "(1 + 3) + (2 + (−4))i".
    lines.push_back("z₁ + z₂ = (" + numberText(z.a, format) + " + " + factor(z.c, format) +
                    ") + (" + numberText(z.b, format) + " + " + factor(z.d, format) + ")i");
}

void workProduct(const Components& z, WorkingLines& lines, const NumberFormat& format) {
    lines.push_back("On développe, avec i² = " + std::string{MINUS} + "1" +
                    std::string{NARROW_SPACE} + ":");
    // The minus before bd comes from ib × id = i²bd.
    lines.push_back("(a + ib)(c + id) = (ac" + spaced(MINUS) + "bd) + i(ad + bc)");
    const std::string times = spaced(TIMES);
    const auto f = [&format](const mpq_class& value) { return factor(value, format); };
    // 1 + 2i times 3 − 4i gives "(1 × 3 − 2 × (−4)) + i(1 × (−4) + 2 × 3)", that is 11 + 2i. The
    // lines stop at this form; the caller adds the result.
    lines.push_back("z₁ " + std::string{TIMES} + " z₂ = (" + f(z.a) + times + f(z.c) +
                    spaced(MINUS) + f(z.b) + times + f(z.d) + ") + i(" + f(z.a) + times + f(z.d) +
                    " + " + f(z.b) + times + f(z.c) + ")");
}

void workQuotient(const Components& z, WorkingLines& lines, const NumberFormat& format) {
    const std::string times = spaced(TIMES);
    const auto f = [&format](const mpq_class& value) { return factor(value, format); };
    lines.push_back("On multiplie par le conjugué de z₂" + std::string{NARROW_SPACE} + ":");
    lines.push_back("z₁/z₂ = z₁ " + std::string{TIMES} + " z̄₂/|z₂|²");
    lines.push_back("z̄₂ = " + typedComplex(z.c, -z.d, format));
    // Real and positive for a nonzero z₂, which is why the conjugate is used: for 3 − 4i it is 9 +
    // 16 = 25.
    const mpq_class squaredModulus = z.c * z.c + z.d * z.d;
    lines.push_back("|z₂|² = " + f(z.c) + "² + " + f(z.d) +
                    "² = " + numberText(squaredModulus, format));
    // The signs are the reverse of the product's because d changes sign in the conjugate. For 1 +
    // 2i over 3 − 4i, the real part is 3 − 8 = −5 and the imaginary part 6 + 4 = 10.
    const mpq_class real = z.a * z.c + z.b * z.d;
    const mpq_class imaginary = z.b * z.c - z.a * z.d;
    lines.push_back("z₁ " + std::string{TIMES} + " z̄₂ = (" + f(z.a) + times + f(z.c) + " + " +
                    f(z.b) + times + f(z.d) + ") + i(" + f(z.b) + times + f(z.c) + spaced(MINUS) +
                    f(z.a) + times + f(z.d) + ")");
    const std::string product = typedComplex(real, imaginary, format);
    lines.push_back("z₁ " + std::string{TIMES} + " z̄₂ = " + product);
    // A single term needs no brackets over the denominator.
    const bool oneTerm = real == 0 || imaginary == 0;
    // The division is written but not carried out: "(−5 + 10i)/25". The simplified value comes
    // from the caller's result line.
    lines.push_back("z₁/z₂ = " + (oneTerm ? product : "(" + product + ")") + "/" +
                    numberText(squaredModulus, format));
}

std::string resultName(Operation operation) {
    // Without a default, a compiler can warn when an operation is added and not handled; the
    // quotient uses the final return.
    switch (operation) {
        case Operation::Sum:
            return "z₁ + z₂";
        case Operation::Product:
            return "z₁ " + std::string{TIMES} + " z₂";
        case Operation::Quotient:
            break;
    }
    return "z₁/z₂";
}

// What the calculation showed beside the exact parts: each part rounded to a whole number.
std::optional<std::string> shownSentence(const ComplexOperationOutcome& found,
                                         const mpq_class& real, const mpq_class& imaginary) {
    if (!found.shownReal || !found.shownImaginary) return std::nullopt;
    const mpq_class shownReal{*found.shownReal};
    const mpq_class shownImaginary{*found.shownImaginary};
    // Compared as exact rationals, so a display equal to the exact value adds no line.
    if (shownReal == real && shownImaginary == imaginary) return std::nullopt;
    const std::string shown = fractionText(shownReal) + " pour la partie réelle et " +
                              fractionText(shownImaginary) + " pour la partie imaginaire";
    // A fractional part explains the difference by the rounding of the display. When both parts
    // are whole that reason fails, and the exact value is given instead.
    if (real.get_den() != 1 || imaginary.get_den() != 1)
        return "Le calcul arrondit chaque partie à l’entier le plus proche" +
               std::string{NARROW_SPACE} + ": il affiche " + shown + ".";
    return "Le calcul a affiché " + shown + std::string{NARROW_SPACE} + "; la valeur exacte est " +
           algebraicText(real, imaginary) + ".";
}

}  // namespace

WorkingLines complexOperationWorking(const Outcome& outcome, const ComplexOperationOutcome& found,
                                     const NumberFormat& format) {
    if (outcome.ending != Ending::Answered) return {answerFailure(outcome, found, format)};
    const auto a = wholeNumberOf(found.real1), b = wholeNumberOf(found.imaginary1),
               c = wholeNumberOf(found.real2), d = wholeNumberOf(found.imaginary2);
    // Every optional dereferenced below for the whole parts and the exact result is checked here.
    if (!a || !b || !c || !d || !found.exactReal || !found.exactImaginary)
        return {endingSentence(outcome.ending)};
    const Components whole{*a, *b, *c, *d};
    const std::array<const Reading*, 4> readings{&found.real1, &found.imaginary1, &found.real2,
                                                 &found.imaginary2};
    const std::optional<TypedParts> typed = typedPartsOf(found, format);
    // A part typed as 0 but read otherwise is only in a record changed by hand.
    if (!typed || !typed->result) return {endingSentence(outcome.ending)};
    // The steps use these and not the whole parts, so a typed 1,5 stays 1,5 throughout.
    const Components z{typed->a, typed->b, typed->c, typed->d};
    const bool rounded = typed->rounded;
    const std::pair<mpq_class, mpq_class> result = *typed->result;
    WorkingLines lines{"z₁ = " + typedComplex(z.a, z.b, format) +
                       " et z₂ = " + typedComplex(z.c, z.d, format) + "."};
    switch (found.operation) {
        case Operation::Sum:
            workSum(z, lines, format);
            break;
        case Operation::Product:
            workProduct(z, lines, format);
            break;
        case Operation::Quotient:
            workQuotient(z, lines, format);
            break;
    }
    // The result for the typed parts, which can differ from found's exact result when a part was
    // rounded.
    lines.push_back(resultName(found.operation) + " = " + resultText(*typed, format));
    // These belong to the parts the calculation worked on, so they are kept apart from the typed
    // result.
    const mpq_class real = exactOf(*found.exactReal);
    const mpq_class imaginary = exactOf(*found.exactImaginary);
    if (rounded) {
        // Each rounded part is explained before the result on whole parts, which would otherwise
        // seem to contradict the line above.
        for (std::size_t part = 0; part < readings.size(); ++part)
            if (auto sentence = roundedAnswerSentence(*readings[part], ANSWER_NAMES[part], format))
                lines.push_back(std::move(*sentence));
        lines.push_back("Sur ces parties entières, z₁ = " + algebraicText(whole.a, whole.b) +
                        " et z₂ = " + algebraicText(whole.c, whole.d) + ", il trouve " +
                        resultName(found.operation) + " = " + algebraicText(real, imaginary) + ".");
    }
    // Comes last because it compares the display with the result on the calculation's own parts,
    // not on the typed ones.
    if (auto shown = shownSentence(found, real, imaginary)) lines.push_back(std::move(*shown));
    return lines;
}

}  // namespace kalimbra

// |z| = √(a² + b²) simplified, and arg z by the quadrant of z, exact for the special angles.
#include <optional>

#include "working/answer_sentences.h"
#include "working/complex_text.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

// In lower case because answerFailure puts either name in mid-sentence, after a colon.
constexpr std::string_view REAL_NAME = "la partie réelle de z";
constexpr std::string_view IMAGINARY_NAME = "la partie imaginaire de z";

// Goes from the most precise cause to the least: a part that is no number, a part out of range, a
// zero modulus, then the general sentence for the ending. Question 1 is the real part and question
// 2 the imaginary one; a BadNumber with another question falls through to the general sentence.
std::string answerFailure(const Outcome& outcome, const ModulusArgumentOutcome& found,
                          const NumberFormat& format) {
    const bool second = outcome.question == 2;
    if (outcome.ending == Ending::BadNumber && (outcome.question == 1 || second))
        return notANumberSentence(second ? IMAGINARY_NAME : REAL_NAME, outcome.question,
                                  second ? found.imaginary.typed : found.real.typed, format);
    // A part beyond 16 bits is the first one read without a number.
    const bool realBeyond = !found.real.used && !found.real.typed.empty();
    const bool imaginaryBeyond = !found.imaginary.used && !found.imaginary.typed.empty();
    // The real part is tested first, so it is the one named when both were typed but not used.
    if (outcome.ending == Ending::Overflow && (realBeyond || imaginaryBeyond))
        return "Le calcul travaille sur des entiers de " + wholeRangeText() +
               std::string{NARROW_SPACE} + ": " +
               std::string{realBeyond ? REAL_NAME : IMAGINARY_NAME} + " (question " +
               (realBeyond ? "1" : "2") + ") en sort.";
    // Reached once neither part is to blame for the overflow, which leaves the division by |z| as
    // its cause.
    if (outcome.ending == Ending::Overflow)
        return "z = 0 a pour module 0 et n’a pas d’argument" + std::string{NARROW_SPACE} +
               ": on ne peut pas diviser par |z| = 0 pour trouver cos θ et sin θ.";
    return endingSentence(outcome.ending);
}

// The reason ends with a colon when overPi is set, ready for "arg z = …" to follow, and with a
// full stop when it is not.
struct Angle {
    std::string reason;
    // Counted in units of π, so 1/2 stands for π/2; the values given run from −3/4 to 1, and a
    // negative real gets 1, not −1.
    std::optional<mpq_class> overPi;  // none: not a special angle
};

// Where z lies, and its argument over π where it is a special angle.
Angle angleOf(const mpq_class& a, const mpq_class& b) {
    const std::string colon = std::string{NARROW_SPACE} + ":";
    // Needs z ≠ 0, which the caller checks first: with b = 0, a zero a would be described as a
    // negative real.
    if (b == 0)
        return a > 0 ? Angle{"z est un réel positif" + colon, mpq_class{0}}
                     : Angle{"z est un réel négatif" + colon, mpq_class{1}};
    if (a == 0)
        return b > 0 ? Angle{"z est un imaginaire pur, au-dessus de l’axe réel" + colon,
                             mpq_class{1, 2}}
                     : Angle{"z est un imaginaire pur, au-dessous de l’axe réel" + colon,
                             mpq_class{-1, 2}};
    // The axes are already dealt with, so a and b are both nonzero here and the sign of a settles
    // the quadrant: z = −2 − 2i gives −3/4.
    if (a == b)
        return a > 0 ? Angle{"a = b > 0, z est sur la bissectrice du premier quadrant" + colon,
                             mpq_class{1, 4}}
                     : Angle{"a = b < 0, z est sur la bissectrice du troisième quadrant" + colon,
                             mpq_class{-3, 4}};
    if (a == -b)
        return a > 0 ? Angle{"a = " + std::string{MINUS} + "b > 0," +
                                 " z est sur la bissectrice du quatrième quadrant" + colon,
                             mpq_class{-1, 4}}
                     : Angle{"a = " + std::string{MINUS} + "b < 0," +
                                 " z est sur la bissectrice du deuxième quadrant" + colon,
                             mpq_class{3, 4}};
    const std::string signs = std::string{a > 0 ? "cos θ > 0" : "cos θ < 0"} + " et " +
                              (b > 0 ? "sin θ > 0" : "sin θ < 0") + colon + " θ est ";
    if (a > 0 && b > 0) return {signs + "entre 0 et π/2 (premier quadrant).", std::nullopt};
    if (a < 0 && b > 0) return {signs + "entre π/2 et π (deuxième quadrant).", std::nullopt};
    // With b > 0 handled above and b = 0 ruled out earlier, b is negative from here on, so the
    // sign of a is enough.
    if (a < 0)
        return {signs + "entre " + std::string{MINUS} + "π et " + std::string{MINUS} +
                    "π/2 (troisième quadrant).",
                std::nullopt};
    return {signs + "entre " + std::string{MINUS} + "π/2 et 0 (quatrième quadrant).", std::nullopt};
}

// Whether `modulus` is √squared: the record's simplified modulus is shown only then, since a file
// edited by hand may hold any radical there, even a zero one.
bool isRootOf(const Radical& modulus, const mpq_class& squared) {
    const mpq_class rational = exactOf(modulus.rational);
    const mpq_class coefficient = exactOf(modulus.coefficient);
    // Over the root of 1 the two terms add up to one rational. The sign is tested as well as the
    // square, since −5 squares to 25 just as 5 does.
    if (modulus.radicand == "1") {
        const mpq_class value = rational + coefficient;
        return value > 0 && value * value == squared;
    }
    // A nonzero rational term is refused, so only k√r with k > 0 passes: 2√2 is accepted for 8,
    // because 2² × 2 = 8.
    return rational == 0 && coefficient > 0 &&
           coefficient * coefficient * wholeOf(modulus.radicand) == squared;
}

// part/|z| exactly: a fraction when |z| is whole, else part·√r/(k·r) for |z| = k√r.
std::string ratioText(const mpq_class& part, const mpq_class& squaredModulus,
                      const std::optional<Radical>& modulus) {
    // For z = 2 + 2i, |z| = 2√2 gives k = 2 and r = 2, so the coefficient is 2/(2 × 2) = 1/2 and
    // the text stands for √2/2. The divisor k·r cannot be 0, as isRootOf has matched k²·r with a
    // nonzero square.
    if (modulus && modulus->radicand != "1") {
        const mpq_class k = exactOf(modulus->coefficient);
        const mpq_class r{wholeOf(modulus->radicand)};
        const mpq_class coefficient = part / (k * r);
        return radicalText(
            {Rational{}, Rational{coefficient.get_num().get_str(), coefficient.get_den().get_str()},
             modulus->radicand});
    }
    // For z = 3 + 4i the square is 25 and the real part gives 3/5.
    return fractionText(part / rootOfDecimal(squaredModulus).value);
}

}  // namespace

// The lines follow the order of a hand calculation: z, |z|, cos θ and sin θ as exact ratios, then
// the argument. Values recorded in the outcome are compared with the ones worked out here, and a
// line is added where they disagree.
WorkingLines modulusArgumentWorking(const Outcome& outcome, const ModulusArgumentOutcome& found,
                                    const NumberFormat& format) {
    if (outcome.ending != Ending::Answered) return {answerFailure(outcome, found, format)};
    const auto a = wholeNumberOf(found.real);
    const auto b = wholeNumberOf(found.imaginary);
    // Turning z = 0 away here keeps squared above 0, which the divisions by |z| and by squared
    // below rely on, as does angleOf.
    if (!a || !b || (*a == 0 && *b == 0)) return {endingSentence(outcome.ending)};
    WorkingLines lines{"z = " + algebraicText(*a, *b) + ", donc a = " + fractionText(*a) +
                       " et b = " + fractionText(*b) + "."};
    if (auto rounded = roundedAnswerSentence(found.real, REAL_NAME, format))
        lines.push_back(std::move(*rounded));
    if (auto rounded = roundedAnswerSentence(found.imaginary, IMAGINARY_NAME, format))
        lines.push_back(std::move(*rounded));

    const mpq_class squared = *a * *a + *b * *b;
    const WorkedValue modulus = rootOfDecimal(squared);
    // A recorded modulus that fails the test is dropped as if none had been kept, so it reaches
    // neither the modulus line nor the ratios.
    const std::optional<Radical> exactModulus =
        found.exactModulus && isRootOf(*found.exactModulus, squared) ? found.exactModulus
                                                                     : std::nullopt;
    std::string modulusLine = "|z| = √(a² + b²) = √(" + bracketedFactor(*a) + "² + " +
                              bracketedFactor(*b) + "²) = " + std::string{ROOT} +
                              fractionText(squared);
    const std::string simplified = exactModulus ? radicalText(*exactModulus) : std::string{};
    // Avoids writing the same root twice: 1 + 2i stops at √5, while 2 + 2i goes on from √8 to 2√2.
    if (!simplified.empty() && simplified != std::string{ROOT} + fractionText(squared))
        modulusLine += " = " + simplified;
    lines.push_back(modulusLine);
    if (!modulus.exact) lines.push_back("|z| " + equalsText(modulus, format));
    if (found.modulus)
        if (auto differs = shownDiffers("|z|", *found.modulus, modulus, "", format))
            lines.push_back(std::move(*differs));

    const std::string cosine = ratioText(*a, squared, exactModulus);
    const std::string sine = ratioText(*b, squared, exactModulus);
    lines.push_back("cos θ = a/|z| = " + cosine + " et sin θ = b/|z| = " + sine);
    Angle angle = angleOf(*a, *b);
    if (angle.overPi) {
        lines.push_back(angle.reason + " arg z = " + angleText(*angle.overPi) + ".");
    } else {
        lines.push_back(angle.reason);
    }
    // A recorded argument ends the working here, with an extra line if it differs from the angle
    // found or if z has no special angle. The decimals of cos θ and sin θ are written only when no
    // argument was recorded.
    if (found.argumentOverPi) {
        const mpq_class named = exactOf(*found.argumentOverPi);
        if (!angle.overPi || *angle.overPi != named)
            lines.push_back("Le calcul a annoncé arg z = " + angleText(named) +
                            std::string{NARROW_SPACE} + "; ce n’est pas l’argument de z.");
        return lines;
    }
    // The message showed cos θ and sin θ as decimals.
    const mpq_class inverse = 1 / squared;
    // a/|z| is computed as a·|z|/|z|², which divides only by the exact square, so the result is
    // exact just when the root is: for 3 + 4i, 3 × 5/25 = 3/5.
    const WorkedValue exactCosine{*a * modulus.value * inverse, modulus.exact};
    const WorkedValue exactSine{*b * modulus.value * inverse, modulus.exact};
    lines.push_back("cos θ " + equalsText(exactCosine, format) + " et sin θ " +
                    equalsText(exactSine, format));
    // The recorded cosine and sine are each optional and checked separately, so one may add a line
    // without the other.
    if (found.cosine)
        if (auto differs = shownDiffers("cos θ", *found.cosine, exactCosine, "", format))
            lines.push_back(std::move(*differs));
    if (found.sine)
        if (auto differs = shownDiffers("sin θ", *found.sine, exactSine, "", format))
            lines.push_back(std::move(*differs));
    return lines;
}

}  // namespace kalimbra

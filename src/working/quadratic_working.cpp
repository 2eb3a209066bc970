// The textbook method: the sign of Δ, its root simplified, then each root by the formula with the
// numbers put in, simplified and rounded once, the solutions and a check of their sum and
// product. √Δ is read back from the two exact roots, which differ by √Δ/a; where the calculation
// could not simplify it, it stays as written and only its decimals are worked out here.
#include "working/quadratic_working.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "working/book_numbers.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/solution_set.h"

namespace kalimbra {
namespace {

// A radical as GMP numbers, for the little arithmetic the working does on roots.
struct Parts {
    mpq_class rational;
    mpq_class coefficient;
    std::string radicand;
};

Parts partsOf(const Radical& value) {
    return {exactOf(value.rational), exactOf(value.coefficient), value.radicand};
}

Rational rationalOf(const mpq_class& value) {
    return {value.get_num().get_str(), value.get_den().get_str()};
}

Radical radicalOf(const Parts& parts) {
    if (parts.coefficient == 0 || parts.radicand == "1")
        return Radical::of(rationalOf(parts.rational + parts.coefficient));
    return {rationalOf(parts.rational), rationalOf(parts.coefficient), parts.radicand};
}

bool isZero(const Radical& value) {
    const Parts parts = partsOf(value);
    return parts.rational == 0 && (parts.coefficient == 0 || parts.radicand == "1");
}

bool isRational(const Radical& value) {
    return value.radicand == "1" || exactOf(value.coefficient) == 0;
}

// (later − earlier) × factor, the two radicals over the same root.
Radical scaledDifference(const Radical& later, const Radical& earlier, const mpq_class& factor) {
    const Parts high = partsOf(later);
    const Parts low = partsOf(earlier);
    return radicalOf({(high.rational - low.rational) * factor,
                      (high.coefficient - low.coefficient) * factor,
                      high.radicand != "1" ? high.radicand : low.radicand});
}

Radical negated(const Radical& value) {
    const Parts parts = partsOf(value);
    return radicalOf({-parts.rational, -parts.coefficient, parts.radicand});
}

bool startsWithMinus(const std::string& text) {
    return text.starts_with(MINUS);
}

std::string withoutMinus(const std::string& text) {
    return startsWithMinus(text) ? text.substr(MINUS.size()) : text;
}

// "i", "2i", "0,4i", "i√3/2", "(3√5/2)i": i times a positive number written exactly.
std::string timesI(const std::string& magnitude) {
    if (magnitude == "1") return "i";
    if (magnitude.starts_with(ROOT)) return "i" + magnitude;
    if (magnitude.find('/') == std::string::npos && magnitude.find(TIMES) == std::string::npos &&
        magnitude.find(ROOT) == std::string::npos)
        return magnitude + "i";
    return "(" + magnitude + ")i";
}

// "0,866025403784439i", "i": i times a positive decimal.
std::string decimalTimesI(const std::string& magnitude) {
    return magnitude == "1" ? "i" : magnitude + "i";
}

// "re + im·i" from the texts of the two parts, im with its own sign: "−1/2 − i√3/2", "2i";
// `times` writes i times the magnitude of im.
std::string complexOfParts(const std::string& real, const std::string& imaginary,
                           std::string (*times)(const std::string&) = timesI) {
    if (imaginary == "0") return real;
    const std::string magnitude = times(withoutMinus(imaginary));
    const bool negative = startsWithMinus(imaginary);
    if (real == "0") return (negative ? std::string{MINUS} : "") + magnitude;
    return real + (negative ? " " + std::string{MINUS} + " " : " + ") + magnitude;
}

// The decimal of a shown or exact complex number, as complexOfParts writes it; rounded parts
// of the same value give the same text.
std::string exactDecimal(const ExactComplex& value, const NumberFormat& format) {
    return complexOfParts(radicalDecimalText(value.real, format),
                          radicalDecimalText(value.imaginary, format), decimalTimesI);
}

std::string shownDecimal(const ComputedComplex& value, const NumberFormat& format) {
    return complexOfParts(shownWritten(value.real, format), shownWritten(value.imaginary, format),
                          decimalTimesI);
}

bool isShortDecimalRoot(const ExactComplex& value) {
    return isRational(value.real) && isRational(value.imaginary) &&
           isShortDecimal(exactOf(value.real.rational) + exactOf(value.real.coefficient)) &&
           isShortDecimal(exactOf(value.imaginary.rational) + exactOf(value.imaginary.coefficient));
}

// "numerator/denominator", the numerator in parentheses when it is more than one term or a
// fraction; the numerator alone over 1.
std::string over(const std::string& numerator, const mpq_class& denominator,
                 const NumberFormat& format) {
    if (denominator == 1) return numerator;
    const bool grouped =
        numerator.find(' ') != std::string::npos || numerator.find('/') != std::string::npos;
    return (grouped ? "(" + numerator + ")" : numerator) + "/" + factorText(denominator, format);
}

// "−b ± root" with the numbers in; the rational part left out where it is 0.
std::string numeratorText(const mpq_class& minusB, bool minus, const std::string& root,
                          const NumberFormat& format) {
    const std::string sign{minus ? MINUS : std::string_view{"+"}};
    if (minusB == 0) return (minus ? std::string{MINUS} : "") + root;
    return numberText(minusB, format) + " " + sign + " " + root;
}

// √Δ as the formula takes it: "2√2", "√97/4", or a rational root as a typed number ("0,4").
std::string rootOfDeltaText(const Radical& root, const NumberFormat& format) {
    if (isRational(root))
        return numberText(exactOf(root.rational) + exactOf(root.coefficient), format);
    return radicalText(root);
}

// "6,0625", "(97/16)": a number under a root sign.
std::string underRoot(const mpq_class& value, const NumberFormat& format) {
    const std::string text = numberText(value, format);
    const bool plain = text.find('/') == std::string::npos && text.find(TIMES) == std::string::npos;
    return plain ? text : "(" + text + ")";
}

// "x₁ = (2 − 2√2)/2 = 1 − √2 ≈ −0,414213562373095", each form written once.
std::string rootLine(std::string_view name, const std::string& putIn, const ExactComplex& root,
                     bool decimals, const NumberFormat& format) {
    std::string line = std::string{name} + " = " + putIn;
    const std::string decimal = exactDecimal(root, format);
    // "x₀ = 0,3" rather than "x₀ = 0,3 = 3/10 = 0,3".
    if (isShortDecimalRoot(root) && decimal == putIn) return line;
    const std::string simplified = complexText(root, decimals, format);
    if (simplified != putIn) line += " = " + simplified;
    if (decimal != simplified) line += " " + decimalStep(isShortDecimalRoot(root), decimal);
    return line;
}

std::string signLine(int sign) {
    const std::string colon = std::string{NARROW_SPACE} + ":";
    if (sign > 0) return "Δ > 0" + colon + " l’équation a deux solutions réelles.";
    if (sign == 0) return "Δ = 0" + colon + " l’équation a une seule solution, dite double.";
    return "Δ < 0" + colon + " l’équation n’a pas de solution réelle" + std::string{NARROW_SPACE} +
           "; elle a deux solutions complexes conjuguées.";
}

// The roots as the calculation showed them, where the working cannot write them exactly.
void appendShown(WorkingLines& lines, const QuadraticRoots& roots, const QuadraticNames& names,
                 const NumberFormat& format) {
    for (std::size_t i = 0; i < roots.computed.size() && i < 2; ++i) {
        const std::string_view name =
            roots.real ? (i == 0 ? names.shownFirst : names.shownSecond)
                       : (i == 0 ? names.shownFirstComplex : names.shownSecondComplex);
        lines.push_back(std::string{name} + " = " + shownDecimal(roots.computed[i], format));
    }
}

// "S = {1 − √2 ; 1 + √2}", or the two numbers found; in ℂ where Δ < 0.
std::string conclusion(int sign, const std::array<std::string, 2>& roots,
                       const QuadraticNames& names) {
    const std::string semicolon = std::string{NARROW_SPACE} + ";";
    if (names.asSolutionSet) {
        if (sign > 0) return solutionSetText({roots[0], roots[1]});
        if (sign == 0) return solutionSetText({roots[0]});
        return "Dans ℝ, " + solutionSetText({}) + semicolon + " dans ℂ, " +
               solutionSetText({roots[0], roots[1]}) + ".";
    }
    if (sign > 0) return "Les deux nombres cherchés sont " + roots[0] + " et " + roots[1] + ".";
    if (sign == 0)
        return "Les deux nombres cherchés sont égaux" + std::string{NARROW_SPACE} + ": " +
               roots[0] + ".";
    return "Aucun nombre réel ne convient" + semicolon + " dans ℂ, les deux nombres sont " +
           roots[0] + " et " + roots[1] + ".";
}

// "Vérification : x₁ + x₂ = 3/2 = −b/a et x₁ × x₂ = −1 = c/a.": the roots are centre ± r with
// r² = `spreadSquared`, so their sum is 2 × centre and their product centre² − r².
std::string checkLine(const mpq_class& centre, const mpq_class& spreadSquared, int sign,
                      const QuadraticNames& names, const QuadraticCheck& check,
                      const NumberFormat& format) {
    const auto written = [&](const mpq_class& value) {
        return check.decimals ? numberText(value, format) : fractionText(value);
    };
    const mpq_class sum = 2 * centre;
    const mpq_class product = centre * centre - spreadSquared;
    const bool real = sign >= 0;
    const std::string first{real ? names.first : names.firstComplex};
    const std::string second{real ? names.second : names.secondComplex};
    const auto compared = [](const mpq_class& found, const mpq_class& expected) {
        return std::string{found == expected ? " = " : " \u2260 "};
    };
    return "Vérification" + std::string{NARROW_SPACE} + ": " + first + " + " + second + " = " +
           written(sum) + compared(sum, check.sum) + std::string{names.sum} + " et " + first + " " +
           std::string{TIMES} + " " + second + " = " + written(product) +
           compared(product, check.product) + std::string{names.product} + ".";
}

}  // namespace

std::string complexText(const ExactComplex& value, bool decimals, const NumberFormat& format) {
    if (decimals && isShortDecimalRoot(value) && isZero(value.imaginary))
        return numberText(exactOf(value.real.rational) + exactOf(value.real.coefficient), format);
    const std::string real = radicalText(value.real);
    if (isZero(value.imaginary)) return real;
    return complexOfParts(real, radicalText(value.imaginary));
}

std::string factorOfRoot(const ExactComplex& value, bool decimals, const NumberFormat& format) {
    if (isZero(value.real) && isZero(value.imaginary)) return "x";
    const std::string opposite =
        complexText({negated(value.real), negated(value.imaginary)}, decimals, format);
    if (startsWithMinus(opposite)) return "x " + std::string{MINUS} + " " + withoutMinus(opposite);
    return "x + " + opposite;
}

WorkingLines quadraticRootsWorking(const mpq_class& a, const mpq_class& b,
                                   const QuadraticRoots& roots, const QuadraticNames& names,
                                   const QuadraticCheck& check, const NumberFormat& format) {
    WorkingLines lines;
    const std::string colon = std::string{NARROW_SPACE} + ":";
    if (!roots.exactDiscriminant) {
        lines.push_back("Les réponses ne s’écrivent pas exactement" + colon +
                        " voici les solutions trouvées par le calcul.");
        appendShown(lines, roots, names, format);
        return lines;
    }
    const mpq_class delta = exactOf(*roots.exactDiscriminant);
    const int sign = sgn(delta);
    lines.push_back(signLine(sign));
    if ((sign >= 0) != roots.real && roots.discriminant) {
        lines.push_back("Avec ses arrondis, le calcul a trouvé Δ " + std::string{ABOUT} + " " +
                        shownWritten(*roots.discriminant, format) + " et a répondu " +
                        (roots.real ? "dans ℝ." : "dans ℂ."));
    }
    // Where the root of Δ was too long to simplify, it stays √Δ as written, and each decimal is
    // worked out from it exactly.
    const bool simplified = roots.exact.size() == 2;
    if (!simplified && sign == 0) {
        appendShown(lines, roots, names, format);
        return lines;
    }
    const mpq_class minusB = -b;
    const mpq_class twiceA = 2 * a;
    const mpq_class centre = minusB / twiceA;  // the roots are centre ± √Δ/(2a)
    const std::string formulaEnd = ")/" + std::string{names.twiceA};
    std::array<std::string, 2> exactTexts;  // the roots as the solutions are written
    std::array<std::string, 2> decimals;
    std::array<bool, 2> decimalIsExact{};
    // Root i: simplified from the exact root, else `put in` with its decimal worked out from √Δ.
    const auto addRoot = [&](std::size_t i, std::string_view name, const std::string& putIn,
                             const auto& workedDecimal) {
        if (simplified) {
            lines.push_back(rootLine(name, putIn, roots.exact[i], check.decimals, format));
            exactTexts[i] = complexText(roots.exact[i], check.decimals, format);
            decimals[i] = exactDecimal(roots.exact[i], format);
            decimalIsExact[i] = isShortDecimalRoot(roots.exact[i]);
            return;
        }
        decimals[i] = workedDecimal();
        lines.push_back(std::string{name} + " = " + putIn + " " + std::string{ABOUT} + " " +
                        decimals[i]);
        exactTexts[i] = putIn;
    };
    if (sign > 0) {
        const std::string plainRoot = std::string{ROOT} + underRoot(delta, format);
        const std::string rootText =
            simplified ? rootOfDeltaText(
                             scaledDifference(roots.exact[1].real, roots.exact[0].real, a), format)
                       : plainRoot;
        lines.push_back("√Δ = " + plainRoot + (rootText != plainRoot ? " = " + rootText : ""));
        lines.push_back(std::string{names.first} + " = (" + std::string{names.minusB} + " " +
                        std::string{MINUS} + " √Δ" + formulaEnd + " et " +
                        std::string{names.second} + " = (" + std::string{names.minusB} + " + √Δ" +
                        formulaEnd);
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string_view name = i == 0 ? names.first : names.second;
            const std::string putIn =
                over(numeratorText(minusB, i == 0, rootText, format), twiceA, format);
            addRoot(i, name, putIn, [&] {
                return rootDecimalText(centre, (i == 0 ? -1 : 1) / twiceA, delta, format);
            });
        }
    } else if (sign == 0) {
        lines.push_back(std::string{names.single} + " = " + std::string{names.minusB} + "/" +
                        std::string{names.twiceA});
        lines.push_back(rootLine(names.single, over(numberText(minusB, format), twiceA, format),
                                 roots.exact[0], check.decimals, format));
        exactTexts = {complexText(roots.exact[0], check.decimals, format),
                      complexText(roots.exact[0], check.decimals, format)};
        decimals = {exactDecimal(roots.exact[0], format), exactDecimal(roots.exact[1], format)};
        decimalIsExact = {isShortDecimalRoot(roots.exact[0]), isShortDecimalRoot(roots.exact[1])};
    } else {
        const std::string plainRoot = std::string{ROOT} + underRoot(-delta, format);
        const std::string rootText =
            simplified ? rootOfDeltaText(scaledDifference(roots.exact[0].imaginary,
                                                          roots.exact[1].imaginary, a),
                                         format)
                       : plainRoot;
        lines.push_back("√(" + std::string{MINUS} + "Δ) = " + plainRoot +
                        (rootText != plainRoot ? " = " + rootText : ""));
        const std::string iRoot = "i√(" + std::string{MINUS} + "Δ)";
        lines.push_back(std::string{names.firstComplex} + " = (" + std::string{names.minusB} +
                        " + " + iRoot + formulaEnd + " et " + std::string{names.secondComplex} +
                        " = (" + std::string{names.minusB} + " " + std::string{MINUS} + " " +
                        iRoot + formulaEnd);
        const std::string iRootText = timesI(rootText);
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string_view name = i == 0 ? names.firstComplex : names.secondComplex;
            const std::string putIn =
                over(numeratorText(minusB, i == 1, iRootText, format), twiceA, format);
            addRoot(i, name, putIn, [&] {
                return complexOfParts(
                    decimalText(centre, format),
                    rootDecimalText(0, (i == 0 ? 1 : -1) / twiceA, -delta, format), decimalTimesI);
            });
        }
    }
    // What the calculation showed, root by root, against the exact values.
    for (std::size_t i = 0; i < roots.computed.size() && i < 2; ++i) {
        const std::string shown = shownDecimal(roots.computed[i], format);
        if (sameDecimals(shown, decimals[i], format)) continue;
        const std::string_view shownName =
            roots.real ? (i == 0 ? names.shownFirst : names.shownSecond)
                       : (i == 0 ? names.shownFirstComplex : names.shownSecondComplex);
        const std::string_view exactName =
            sign == 0  ? names.single
            : sign > 0 ? (i == 0 ? names.first : names.second)
                       : (i == 0 ? names.firstComplex : names.secondComplex);
        lines.push_back(shownDiffersSentence(shownName, shown, exactName, exactTexts[i],
                                             decimals[i], decimalIsExact[i]));
    }
    lines.push_back(conclusion(sign, exactTexts, names));
    lines.push_back(checkLine(centre, delta / (twiceA * twiceA), sign, names, check, format));
    return lines;
}

}  // namespace kalimbra

// aX + b = 0 solved as typed, exactly: −b/a one step at a time, the set of solutions and a check.
// The calculation itself reads a and b as 16-bit whole numbers; where that changed them, one
// sentence says which numbers it took and what it found for them.
#include <optional>
#include <string>
#include <vector>

#include "working/answer_sentences.h"
#include "working/book_numbers.h"
#include "working/complex_text.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/failure_sentence.h"
#include "working/kind_workings.h"
#include "working/solution_set.h"

namespace kalimbra {
namespace {

const std::string COLON = std::string{NARROW_SPACE} + ":";
const std::string SIXTEEN_BITS = "de " + wholeRangeText();

// " + 3", " − 3": a term after the first, its sign spaced.
std::string signedTerm(const mpq_class& value, const NumberFormat& format) {
    if (value < 0) return " " + std::string{MINUS} + " " + numberText(-value, format);
    return " + " + numberText(value, format);
}

// "2x − 6 = 0 ⇔ 2x = 6 ⇔ x = 6/2 = 3", a ≠ 0.
std::string solvingChain(const mpq_class& a, const mpq_class& b, const NumberFormat& format) {
    const std::string equivalent = " " + std::string{EQUIVALENT} + " ";
    std::string chain = polynomialText({a, b}, "x", format) + " = 0";
    if (b != 0)
        chain += equivalent + polynomialText({a, 0}, "x", format) + " = " + numberText(-b, format);
    if (a != 1) {
        const mpq_class x = -b / a;
        const std::string quotient = numberText(-b, format) + "/" + factorText(a, format);
        chain += equivalent + "x = " + quotient;
        if (fractionText(x) != quotient) chain += " = " + fractionText(x);
    }
    return chain;
}

// "Vérification : 0,5 × (−6) + 3 = −3 + 3 = 0.", x the root of ax + b, a ≠ 0.
std::string checkLine(const mpq_class& a, const mpq_class& b, const mpq_class& x,
                      const NumberFormat& format) {
    const std::string start = "Vérification" + COLON + " ";
    if (a == 1) return start + numberText(x, format) + signedTerm(b, format) + " = 0.";
    std::string line =
        start + numberText(a, format) + " " + std::string{TIMES} + " " + factorText(x, format);
    if (b == 0) return line + " = 0.";
    return line + signedTerm(b, format) + " = " + numberText(a * x, format) +
           signedTerm(b, format) + " = 0.";
}

// The equation as written with these numbers, solved to its set of solutions.
WorkingLines solvedLines(const mpq_class& a, const mpq_class& b, const NumberFormat& format) {
    if (a == 0 && b != 0)
        return {"Avec a = 0, l’équation devient " + numberText(b, format) +
                    " = 0, ce qui est impossible" + COLON + " elle n’a pas de solution.",
                solutionSetText({})};
    if (a == 0)
        return {"Avec a = 0 et b = 0, l’équation devient 0 = 0, vraie pour tout x" + COLON +
                    " tout nombre réel est solution.",
                everyRealText()};
    WorkingLines lines{solvingChain(a, b, format)};
    const mpq_class x = -b / a;
    const std::string decimal = decimalText(x, format);
    if (decimal != fractionText(x)) lines.push_back("x " + decimalStep(isShortDecimal(x), decimal));
    lines.push_back(solutionSetText({solutionText(x, format)}));
    lines.push_back(checkLine(a, b, x, format));
    return lines;
}

bool isWhole(const Reading& reading) {
    return reading.exact && exactOf(*reading.exact).get_den() == 1;
}

// Whether a typed number lies halfway between two whole numbers, where the rounding needs a rule.
bool isHalf(const Reading& reading) {
    return reading.exact && exactOf(*reading.exact).get_den() == 2;
}

// "Le calcul, lui, lit a et b comme les nombres entiers 0 et 3 (…)": said when it changed one.
std::string roundingSentence(const FirstDegreeOutcome& found, const NumberFormat& format) {
    const std::string rule =
        isHalf(found.a) || isHalf(found.b)
            ? " (arrondis à l’entier le plus proche, une moitié allant à l’entier pair" + COLON +
                  " 0,5 " + "\u2192 0, 2,5 \u2192 2, 3,5 \u2192 4)"
            : " (arrondis à l’entier le plus proche)";
    return "Le calcul, lui, a lu a et b comme les nombres entiers " +
           numberText(mpq_class{*found.a.used}, format) + " et " +
           numberText(mpq_class{*found.b.used}, format) + rule + ".";
}

// A read answer beyond the 16-bit whole numbers, or −b beyond them, ends the calculation.
std::string beyondSixteenBits(const std::string& what) {
    return what + " dépasse les nombres entiers que le calcul sait tenir, " + SIXTEEN_BITS + COLON +
           " il s’est arrêté là.";
}

// What the calculation did with the whole numbers it read, once they differ from the typed ones.
WorkingLines calculationOnWholeNumbers(const Outcome& outcome, const FirstDegreeOutcome& found,
                                       const NumberFormat& format) {
    const mpq_class a{*found.a.used};
    const mpq_class b{*found.b.used};
    const std::string equation = polynomialText({a, b}, "x", format) + " = 0";
    if (a == 0 && b != 0)
        return {"Son équation devient alors " + equation + ", impossible" + COLON +
                " il a donc répondu qu’il n’y a pas de solution, ce qui n’est pas vrai de "
                "l’équation tapée."};
    if (a == 0)
        return {"Son équation devient alors 0 = 0" + COLON +
                " il s’est arrêté sur 0/0 sans "
                "afficher de réponse."};
    if (outcome.ending == Ending::Overflow && -b > 32767)
        return {beyondSixteenBits(std::string{MINUS} + "b = " + numberText(-b, format))};
    if (outcome.ending != Ending::Answered) return {failureSentence(outcome.ending, "")};
    const mpq_class x = -b / a;
    const std::string decimal = decimalText(x, format);
    std::string answer = "Il a donc résolu " + equation + " et répondu x = " + fractionText(x);
    if (decimal != fractionText(x)) answer += " " + decimalStep(isShortDecimal(x), decimal);
    return {answer + ", qui n’est pas la solution de l’équation tapée."};
}

// The typed answer as it reads, for a sentence about an answer the calculation could not hold.
std::string typedText(std::string_view name, const Reading& reading, const NumberFormat& format) {
    return std::string{name} + " = " +
           (reading.exact ? numberText(exactOf(*reading.exact), format)
                          : withMinusSign(reading.typed));
}

void append(WorkingLines& lines, WorkingLines more) {
    for (std::string& line : more) lines.push_back(std::move(line));
}

}  // namespace

WorkingLines firstDegreeWorking(const Outcome& outcome, const FirstDegreeOutcome& found,
                                const NumberFormat& format) {
    if (outcome.ending == Ending::BadNumber && (outcome.question == 1 || outcome.question == 2)) {
        const bool first = outcome.question == 1;
        return {badNumberSentence(first ? "a" : "b", (first ? found.a : found.b).typed, format)};
    }
    if (outcome.ending == Ending::BadNumber) return {failureSentence(outcome.ending, "")};
    if (outcome.ending == Ending::Unfinished) return {};
    WorkingLines lines;
    const bool typedExactly = found.a.exact && found.b.exact;
    if (typedExactly) lines = solvedLines(exactOf(*found.a.exact), exactOf(*found.b.exact), format);

    if (outcome.ending == Ending::Overflow && !found.a.used) {
        lines.push_back(beyondSixteenBits(typedText("a", found.a, format)));
        return lines;
    }
    if (outcome.ending == Ending::Overflow && found.a.used && !found.b.used &&
        !found.b.typed.empty()) {
        lines.push_back(beyondSixteenBits(typedText("b", found.b, format)));
        return lines;
    }
    if (!found.a.used || !found.b.used) {
        lines.push_back(failureSentence(outcome.ending, ""));
        return lines;
    }
    if (!typedExactly || !isWhole(found.a) || !isWhole(found.b)) {
        if (typedExactly) lines.push_back(roundingSentence(found, format));
        append(lines, calculationOnWholeNumbers(outcome, found, format));
        return lines;
    }
    // Typed as whole numbers: the calculation solved the equation itself.
    const mpq_class a{*found.a.used};
    const mpq_class b{*found.b.used};
    if (a == 0 && b == 0) {
        lines.push_back("Le calcul, qui divise " + std::string{MINUS} +
                        "b par a, s’est arrêté sur 0/0 sans afficher de réponse.");
    } else if (a == 0) {
        // It answered that there is no solution, as the working found.
    } else if (outcome.ending == Ending::Overflow && -b > 32767) {
        lines.push_back(beyondSixteenBits(std::string{MINUS} + "b = " + numberText(-b, format)));
    } else if (outcome.ending != Ending::Answered) {
        lines.push_back(failureSentence(outcome.ending, ""));
    } else if (found.shownX) {
        const mpq_class x = -b / a;
        const std::string decimal = decimalText(x, format);
        const std::string shown = shownWritten(*found.shownX, format);
        if (!sameDecimals(shown, decimal, format))
            lines.push_back(
                shownDiffersSentence("x", shown, "x", fractionText(x), decimal, isShortDecimal(x)));
    }
    return lines;
}

}  // namespace kalimbra

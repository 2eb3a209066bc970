// aX + b = 0 on the whole numbers the calculation reads a and b as: −b/a, one step at a time.
#include <optional>
#include <string>
#include <vector>

#include "working/book_numbers.h"
#include "working/exact_text.h"
#include "working/failure_sentence.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

const std::string COLON = std::string{NARROW_SPACE} + ":";
const std::string SIXTEEN_BITS = "de " + std::string{MINUS} + "32768 à 32767";

// "a = 2,5 est lu comme le nombre entier 2.": said once for the answers that were not whole.
std::optional<std::string> roundingSentence(const FirstDegreeOutcome& found,
                                            const NumberFormat& format) {
    std::vector<std::string> typed;
    std::vector<std::string> whole;
    const auto note = [&](std::string_view name, const Reading& reading) {
        if (!reading.exact || !reading.used || exactOf(*reading.exact).get_den() == 1) return;
        typed.push_back(std::string{name} + " = " + numberText(exactOf(*reading.exact), format));
        whole.push_back(numberText(mpq_class{*reading.used}, format));
    };
    note("a", found.a);
    note("b", found.b);
    if (typed.size() == 1) return typed[0] + " est lu comme le nombre entier " + whole[0] + ".";
    if (typed.size() == 2)
        return typed[0] + " et " + typed[1] + " sont lus comme les nombres entiers " + whole[0] +
               " et " + whole[1] + ".";
    return std::nullopt;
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

// A read answer beyond the 16-bit whole numbers, or −b beyond them, ends the calculation.
std::string beyondSixteenBits(const std::string& what) {
    return what + " dépasse les nombres entiers que le calcul sait tenir, " + SIXTEEN_BITS + COLON +
           " il s'est arrêté là.";
}

WorkingLines failedWorking(const Outcome& outcome, const FirstDegreeOutcome& found,
                           const NumberFormat& format) {
    if (outcome.ending == Ending::BadNumber)
        return {failureSentence(outcome.ending, outcome.question == 1   ? "a"
                                                : outcome.question == 2 ? "b"
                                                                        : "")};
    WorkingLines lines;
    if (const auto rounding = roundingSentence(found, format)) lines.push_back(*rounding);
    const auto typedText = [&](std::string_view name, const Reading& reading) {
        return std::string{name} + " = " +
               (reading.exact ? numberText(exactOf(*reading.exact), format)
                              : withMinusSign(reading.typed));
    };
    if (outcome.ending == Ending::Overflow && !found.a.used) {
        lines.push_back(beyondSixteenBits(typedText("a", found.a)));
        return lines;
    }
    if (outcome.ending == Ending::Overflow && found.a.used && !found.b.used &&
        !found.b.typed.empty()) {
        lines.push_back(beyondSixteenBits(typedText("b", found.b)));
        return lines;
    }
    if (!found.a.used || !found.b.used) {
        lines.push_back(failureSentence(outcome.ending, ""));
        return lines;
    }
    const mpq_class a{*found.a.used};
    const mpq_class b{*found.b.used};
    if (a == 0 && b != 0) {
        lines.push_back("Avec a = 0, l'équation devient " + numberText(b, format) +
                        " = 0, ce qui est impossible" + COLON + " elle n'a pas de solution.");
    } else if (a == 0) {
        lines.push_back("Avec a = 0 et b = 0, l'équation devient 0 = 0, vraie pour tout x" + COLON +
                        " tout nombre réel est solution.");
        lines.push_back("Le calcul, qui divise " + std::string{MINUS} +
                        "b par a, s'est arrêté sur 0/0 sans afficher de réponse.");
    } else if (outcome.ending == Ending::Overflow && -b > 32767) {
        lines.push_back(solvingChain(a, b, format));
        lines.push_back(beyondSixteenBits(std::string{MINUS} + "b = " + numberText(-b, format)));
    } else {
        lines.push_back(failureSentence(outcome.ending, ""));
    }
    return lines;
}

}  // namespace

WorkingLines firstDegreeWorking(const Outcome& outcome, const FirstDegreeOutcome& found,
                                const NumberFormat& format) {
    if (outcome.ending != Ending::Answered || !found.a.used || !found.b.used || !found.exactX)
        return failedWorking(outcome, found, format);
    WorkingLines lines;
    if (const auto rounding = roundingSentence(found, format)) lines.push_back(*rounding);
    const mpq_class a{*found.a.used};
    const mpq_class b{*found.b.used};
    lines.push_back(solvingChain(a, b, format));
    const mpq_class x = exactOf(*found.exactX);
    const std::string decimal = decimalText(x, format);
    if (decimal != fractionText(x)) lines.push_back("x " + decimalStep(isShortDecimal(x), decimal));
    if (found.shownX) {
        const std::string shown = shownText(*found.shownX, format);
        if (shown != decimal)
            lines.push_back(
                shownDiffersSentence("x", shown, "x", decimalStep(isShortDecimal(x), decimal)));
    }
    return lines;
}

}  // namespace kalimbra

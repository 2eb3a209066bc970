// aX² + bX + c = 0 as an exercise book solves it: Δ with the numbers put in, the roots, then the
// factored and canonical forms.
#include <array>
#include <optional>
#include <string>

#include "working/answer_sentences.h"
#include "working/book_numbers.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/failure_sentence.h"
#include "working/kind_workings.h"
#include "working/quadratic_working.h"

namespace kalimbra {
namespace {

// The values are matched to the fields by position, so a field added or moved in QuadraticNames
// must be added or moved here too. The final true makes the roots end as a set of solutions.
constexpr QuadraticNames SECOND_DEGREE_NAMES{
    "x\u2081", "x\u2082", "x\u2080", "z\u2081", "z\u2082",   "X1",  "X2",
    "Z1",      "Z2",      "\u2212b", "(2a)",    "\u2212b/a", "c/a", true};

// The order is that of the questions and must match the array of readings in secondDegreeWorking,
// which the same question number indexes.
constexpr std::array<std::string_view, 3> QUESTION_NAMES{"a", "b", "c"};

std::string_view questionName(int question) {
    // An empty name marks a question number out of range, and secondDegreeWorking relies on it
    // before using that number as an index.
    if (question < 1 || question > static_cast<int>(QUESTION_NAMES.size())) return "";
    return QUESTION_NAMES[static_cast<std::size_t>(question - 1)];
}

// "2", "−", "" (for 1), "(1/3)": the leading coefficient before a bracket.
std::string leadingFactor(const mpq_class& a, const NumberFormat& format) {
    if (a == 1) return "";
    if (a == -1) return std::string{MINUS};
    const std::string text = numberText(a, format);
    // A fraction or a power of ten needs brackets in front of another bracket: 1/3(x − 2) could be
    // read as 1 divided by 3(x − 2).
    const bool grouped =
        text.find('/') != std::string::npos || text.find(TIMES) != std::string::npos;
    return grouped ? "(" + text + ")" : text;
}

ExactComplex realOf(const mpq_class& value) {
    // Gives a rational the type that factorOfRoot takes, with its numerator and denominator as
    // text and nothing in the second part.
    return {Radical::of({value.get_num().get_str(), value.get_den().get_str()}), Radical::of({})};
}

// "(x − 2)", or x alone for the root 0.
std::string bracketed(const ExactComplex& root, bool decimals, const NumberFormat& format) {
    const std::string factor = factorOfRoot(root, decimals, format);
    return factor == "x" ? factor : "(" + factor + ")";
}

// a(x − x₁)(x − x₂), x first where a root is 0, or a(x − x₀)² for a double root.
std::string factoredForm(const mpq_class& a, const QuadraticRoots& roots, bool decimals,
                         const NumberFormat& format) {
    // Both roots are read, so the caller must have checked that there are two. Roots 1 and 2 with
    // a = 2 give "2(x − 1)(x − 2)", roots −3 and 0 with a = 1 give "x(x + 3)", and a double root 0
    // gives "x²".
    const std::string lead = leadingFactor(a, format);
    const std::string first = bracketed(roots.exact[0], decimals, format);
    if (roots.exact[0] == roots.exact[1]) return lead + first + "²";
    const std::string second = bracketed(roots.exact[1], decimals, format);
    return lead + (second == "x" ? second + first : first + second);
}

// a(x − α)² + β with α = −b/(2a) and β = −Δ/(4a).
std::string canonicalForm(const mpq_class& a, const mpq_class& b, const mpq_class& delta,
                          bool decimals, const NumberFormat& format) {
    // For 2x² − 6x + 4, Δ = 36 − 32 = 4, so α = 6/4 = 3/2 and β = −4/8 = −1/2, written "2(x −
    // 3/2)² − 1/2". Both divisions need a ≠ 0, which the caller ensures.
    const mpq_class alpha = -b / (2 * a);
    const mpq_class beta = -delta / (4 * a);
    std::string text = leadingFactor(a, format) +
                       (alpha == 0 ? std::string{"x²"}
                                   : "(" + factorOfRoot(realOf(alpha), decimals, format) + ")²");
    // The sign of β is written as the operator between the two terms, so only its size is turned
    // into text. With a double root β is 0 and the term disappears.
    const mpq_class size = abs(beta);
    const std::string betaText =
        decimals && isShortDecimal(size) ? numberText(size, format) : fractionText(size);
    if (beta != 0) text += (beta < 0 ? " " + std::string{MINUS} + " " : " + ") + betaText;
    return text;
}

}  // namespace

WorkingLines secondDegreeWorking(const Outcome& outcome, const SecondDegreeOutcome& found,
                                 const NumberFormat& format) {
    const std::string colon = std::string{NARROW_SPACE} + ":";
    if (outcome.ending == Ending::Refused)
        return {"a ne peut pas être nul" + colon + " ce n’est plus une équation du second degré."};
    const std::array<const Reading*, 3> readings{&found.a, &found.b, &found.c};
    // The name is tested first because a question number without one would index outside the
    // readings.
    if (outcome.ending == Ending::BadNumber && !questionName(outcome.question).empty())
        return {badNumberSentence(questionName(outcome.question),
                                  readings[static_cast<std::size_t>(outcome.question - 1)]->typed,
                                  format)};
    if (outcome.ending != Ending::Answered)
        return {failureSentence(outcome.ending, questionName(outcome.question))};

    const QuadraticRoots& roots = found.roots;
    WorkingLines lines;
    // These values stand when a coefficient has no exact form. Their denominators are 1, so they
    // do not ask for decimals, and a = 1 is a harmless divisor.
    mpq_class a = 1;
    mpq_class b = 0;
    mpq_class c = 0;
    if (found.a.exact && found.b.exact && found.c.exact) {
        a = exactOf(*found.a.exact);
        b = exactOf(*found.b.exact);
        c = exactOf(*found.c.exact);
        lines.push_back(
            equationWords({*found.a.exact, *found.b.exact, *found.c.exact}, "x", format));
        if (roots.exactDiscriminant) {
            lines.push_back("Δ = b² " + std::string{MINUS} + " 4ac = " + factorText(b, format) +
                            "² " + std::string{MINUS} + " 4 " + std::string{TIMES} + " " +
                            factorText(a, format) + " " + std::string{TIMES} + " " +
                            factorText(c, format) + " = " +
                            numberText(exactOf(*roots.exactDiscriminant), format));
        }
    } else if (roots.discriminant) {
        lines.push_back("Δ = b² " + std::string{MINUS} + " 4ac " + std::string{ABOUT} + " " +
                        shownWritten(*roots.discriminant, format));
    }
    // a = 0 answered is only in a hand-edited journal; nothing is divided by it.
    const bool exact =
        roots.exactDiscriminant && found.a.exact && found.b.exact && found.c.exact && a != 0;
    // A copy, because the outcome is const. Its exact Δ is removed when the coefficients are not
    // all exact or a is 0, so that it never goes with coefficients it does not belong to.
    QuadraticRoots solved = roots;
    if (!exact) solved.exactDiscriminant.reset();
    // Typed decimals: short decimals stay decimals in the solutions and forms.
    const bool decimals = a.get_den() != 1 || b.get_den() != 1 || c.get_den() != 1;
    // The roots of aX² + bX + c add up to −b/a and multiply to c/a: 3 and 2 for x² − 3x + 2 = 0.
    // The divisions are made only when exact holds, which includes a ≠ 0.
    const QuadraticCheck check{exact ? mpq_class{-b / a} : mpq_class{0},
                               exact ? mpq_class{c / a} : mpq_class{0}, decimals};
    for (std::string& line :
         quadraticRootsWorking(a, b, solved, SECOND_DEGREE_NAMES, check, format))
        lines.push_back(std::move(line));
    // Both forms are built from exact numbers and factoredForm reads two roots, hence the two
    // conditions. A negative Δ means complex roots, so the heading then says that the factors are
    // in ℂ.
    if (exact && roots.exact.size() == 2) {
        const mpq_class delta = exactOf(*roots.exactDiscriminant);
        lines.push_back((sgn(delta) < 0 ? "Forme factorisée dans ℂ" : "Forme factorisée") + colon +
                        " " + factoredForm(a, roots, decimals, format));
        lines.push_back("Forme canonique" + colon + " " +
                        canonicalForm(a, b, delta, decimals, format));
    }
    return lines;
}

}  // namespace kalimbra

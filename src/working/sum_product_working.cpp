// Two numbers of sum S and product P are the roots of t² − St + P = 0: the second degree again.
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

// Writes the French working for two numbers known by their sum S and product P. An outcome that is
// not an answer gives a single failure sentence. An answered one states the equation in t, then
// the discriminant where one is available, and leaves the lines on the roots to
// quadraticRootsWorking. Exact S and P lead to exact lines; if either has no exact form, the
// discriminant is written as approximate.
constexpr QuadraticNames SUM_PRODUCT_NAMES{"x",  "y",  "x = y", "x", "y", "x", "y",
                                           "Z1", "Z2", "S",     "2", "S", "P", false};

// The empty name also steers sumProductWorking: a BadNumber ending without a named question falls
// through to the general failure sentence.
std::string_view questionName(int question) {
    if (question == 1) return "S";
    if (question == 2) return "P";
    return "";
}

}  // namespace

WorkingLines sumProductWorking(const Outcome& outcome, const SumProductOutcome& found,
                               const NumberFormat& format) {
    if (outcome.ending == Ending::BadNumber && !questionName(outcome.question).empty())
        return {badNumberSentence(questionName(outcome.question),
                                  (outcome.question == 1 ? found.sum : found.product).typed,
                                  format)};
    if (outcome.ending != Ending::Answered)
        return {failureSentence(outcome.ending, questionName(outcome.question))};

    const QuadraticRoots& roots = found.roots;
    WorkingLines lines;
    lines.push_back("Les deux nombres sont les solutions de t² " + std::string{MINUS} +
                    " St + P = 0.");
    mpq_class sum = 0;
    mpq_class product = 0;
    QuadraticRoots solved = roots;
    if (found.sum.exact && found.product.exact) {
        sum = exactOf(*found.sum.exact);
        product = exactOf(*found.product.exact);
        lines.push_back(sumProductEquationWords(*found.sum.exact, *found.product.exact, format));
        // S = 5 and P = 6 give Δ = 25 − 24 = 1.
        if (roots.exactDiscriminant) {
            lines.push_back("Δ = S² " + std::string{MINUS} + " 4P = " + factorText(sum, format) +
                            "² " + std::string{MINUS} + " 4 " + std::string{TIMES} + " " +
                            factorText(product, format) + " = " +
                            numberText(exactOf(*roots.exactDiscriminant), format));
        }
    } else {
        // One inexact number is enough to drop the exact discriminant. Only the copy changes, and
        // sum and product are still 0 here.
        solved.exactDiscriminant.reset();
        if (roots.discriminant)
            lines.push_back("Δ = S² " + std::string{MINUS} + " 4P " + std::string{ABOUT} + " " +
                            shownWritten(*roots.discriminant, format));
    }
    // The equation t² − St + P = 0 has 1 and −S as its first coefficients, hence the negated sum.
    // The last flag is true once S or P has a denominator other than 1, as 5/2 has.
    for (std::string& line : quadraticRootsWorking(
             1, -sum, solved, SUM_PRODUCT_NAMES,
             {sum, product, sum.get_den() != 1 || product.get_den() != 1}, format))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace kalimbra

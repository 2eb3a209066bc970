// The "Systemes" dialogue: one question per equation, fields read exactly, exact solution.
#include "math/linear_systems.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/answer_fields.h"
#include "core/calculator_action.h"
#include "core/conversions.h"
#include "math/exact/exact_decimal.h"
#include "math/exact/fraction_beside.h"
#include "math/exact/nearest_double.h"
#include "math/exact/rational_elimination.h"
#include "math/exact/rational_text.h"

namespace kalimbra {
namespace {

// Asks for a square system one equation at a time, solves it over the rationals and tells the
// result in French. The public functions only fix the size; solveLinearSystem does the work inside
// runAction, filling one Outcome as it goes. Each answer is split into fields, read exactly and
// kept twice: as a row for solveExactly and as digits in the outcome. Doubles appear only when a
// single solution is put into words, after the elimination. At each ending the outcome is
// completed, then stated, and the sentence is told last.
constexpr std::string_view UNKNOWNS = "xyztuv";
// Six unknowns take seven letters, the last one for the right-hand side, so a system larger than 6
// would index past both strings.
constexpr std::string_view COEFFICIENTS = "abcdefg";

std::string wrongCountMessage(int k, int expected) {
    return "L'equation " + std::to_string(k) + " doit contenir " + std::to_string(expected) +
           " nombres separes par des points-virgules !";
}

// The sentence and the recorded values are built in one pass, so they agree on each decimal and on
// whether its fraction is shown.
struct ShownSolution {
    std::string message;
    std::vector<SystemValue> values;
};

// "x= 0,714285714285714 (5/7)": the fraction only where the decimal falls short of it.
ShownSolution shownSolution(const std::vector<mpq_class>& values, const NumberFormat& format) {
    ShownSolution shown{"La solution du systeme est :", {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double decimal = nearestDouble(values[i]);
        const std::string decimalText = toText(decimal, format);
        const auto fraction = fractionBeside(values[i], decimalText, format);
        // The count-and-character form needs parentheses: with braces, 1 would become a character
        // of the string.
        shown.message += '\n' + std::string(1, UNKNOWNS[i]) + "= " + decimalText;
        if (fraction) shown.message += " (" + *fraction + ')';
        shown.values.push_back({rationalOf(values[i]), decimal, fraction.has_value()});
    }
    return shown;
}

// "Equation 1 : a x + b y = c. Saisissez a;b;c separes par des points-virgules." for 2 unknowns.
std::string equationPrompt(int size, int k) {
    const auto unknowns = static_cast<std::size_t>(size);
    std::string equation;
    std::string fields;
    for (std::size_t i = 0; i < unknowns; ++i) {
        if (i > 0) equation += " + ";
        // Braces list the characters here, giving "a x" and, on the next line, "a;".
        equation += std::string{COEFFICIENTS[i], ' ', UNKNOWNS[i]};
        fields += std::string{COEFFICIENTS[i], ';'};
    }
    // The letter after the last coefficient names the right-hand side: c for 2 unknowns, g for 6.
    equation += " = " + std::string(1, COEFFICIENTS[unknowns]);
    fields += COEFFICIENTS[unknowns];
    return "Equation " + std::to_string(k) + " : " + equation + ". Saisissez " + fields +
           " separes par des points-virgules.";
}

void solveLinearSystem(Dialogs& dialogs, int size) {
    Outcome outcome;
    // This refers to the object held inside outcome.found; emplacing another one there would leave
    // it dangling.
    auto& found = outcome.found.emplace<LinearSystemOutcome>();
    found.unknowns = size;
    runAction(dialogs, Tail::Full, outcome, [&] {
        const NumberFormat& format = dialogs.numberFormat();
        const int fieldCount = size + 1;
        AugmentedMatrix rows;
        for (int k = 1; k <= size; ++k) {
            const std::string answer = dialogs.ask(equationPrompt(size, k));
            // Recorded before any check, so a refused or unreadable answer is in the outcome too.
            found.typedEquations.push_back(answer);
            // Set before the fields are read, so that if one of them makes readExactNumber throw,
            // the outcome already holds the number of its equation. It goes back to 0 once all the
            // rows are read.
            outcome.question = k;
            const std::vector<std::string_view> fields = answerFields(answer);
            // This check gives solveExactly the shape it requires: size rows of size + 1 entries.
            if (static_cast<int>(fields.size()) != fieldCount) {
                outcome.ending = Ending::Refused;
                dialogs.state(outcome);
                dialogs.tell(wrongCountMessage(k, fieldCount));
                return;
            }
            auto& row = rows.emplace_back();
            for (const std::string_view field : fields)
                row.push_back(readExactNumber(field, format));
            // The digits are copied now because rows is moved into solveExactly after the loop.
            auto& exactRow = found.matrix.emplace_back();
            for (const mpq_class& entry : row) exactRow.push_back(rationalOf(entry));
        }
        outcome.question = 0;
        const SystemSolution solution = solveExactly(std::move(rows));
        // The two ranks separate the cases: x + y = 1 with x + y = 2 has ranks 1 and 2 and no
        // solution, while x + y = 1 with 2x + 2y = 2 has 1 and 1, fewer than the unknowns, and
        // infinitely many.
        found.rank = solution.rank;
        found.augmentedRank = solution.augmentedRank;
        switch (solution.kind) {
            case SystemSolution::Kind::One: {
                ShownSolution shown = shownSolution(solution.values, format);
                found.solution = std::move(shown.values);
                outcome.ending = Ending::Answered;
                dialogs.state(outcome);
                dialogs.tell(shown.message);
                return;
            }
            case SystemSolution::Kind::None:
                outcome.ending = Ending::NoSolution;
                dialogs.state(outcome);
                dialogs.tell("Ce systeme n'admet aucune solution !");
                return;
            case SystemSolution::Kind::Infinitely:
                outcome.ending = Ending::InfinitelyMany;
                dialogs.state(outcome);
                dialogs.tell("Ce systeme admet une infinite de solutions !");
                return;
        }
    });
}

}  // namespace

// A catalogue entry takes a function of Dialogs alone, so each size needs its own.
void solveSystem2(Dialogs& dialogs) {
    solveLinearSystem(dialogs, 2);
}
void solveSystem3(Dialogs& dialogs) {
    solveLinearSystem(dialogs, 3);
}
void solveSystem4(Dialogs& dialogs) {
    solveLinearSystem(dialogs, 4);
}
void solveSystem5(Dialogs& dialogs) {
    solveLinearSystem(dialogs, 5);
}
void solveSystem6(Dialogs& dialogs) {
    solveLinearSystem(dialogs, 6);
}

}  // namespace kalimbra

// The two combustion balancers: the typed counts stay as typed, the coefficients are computed.
// Wording kept as users know it, misspellings included.
#include "chemistry/combustion.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "chemistry/exact_coefficients.h"
#include "core/calculator_action.h"
#include "core/conversions.h"
#include "core/formula.h"

namespace kalimbra {

namespace {

using Fuel = CombustionOutcome::Fuel;

CombustionOutcome& combustionOf(Outcome& outcome) {
    return std::get<CombustionOutcome>(outcome.found);
}

// Records an answer as the balancer will read it, and gives it back.
Value readCount(Outcome& outcome, std::string_view name, std::string typed,
                const NumberFormat& format) {
    combustionOf(outcome).inputs.push_back({std::string{name}, "", readingOf(typed, format)});
    return Value::text(std::move(typed));
}

// The question a bad number names: the first answer, in the order the balancer reads them,
// that cannot be read (every answer read before it was read fine). Inputs are in question order.
int firstUnreadable(const CombustionOutcome& found, std::initializer_list<std::size_t> readOrder) {
    for (const std::size_t input : readOrder)
        if (!found.inputs.at(input).reading.used) return static_cast<int>(input) + 1;
    return 0;
}

// The coefficients as the message shows them, then exactly where the counts allow.
void recordCoefficients(CombustionOutcome& found, std::vector<double> computed,
                        std::optional<std::vector<ExactFraction>> exact) {
    found.coefficients = std::move(computed);
    if (!exact) return;
    for (const ExactFraction& coefficient : *exact)
        found.exactCoefficients.push_back(coefficient.rational());
    if (const auto cleared = clearedOfFractions(*exact))
        for (const std::int64_t coefficient : *cleared)
            found.clearedCoefficients.push_back(Rational::whole(coefficient));
}

void tellAnswer(Dialogs& dialogs, Outcome& outcome, const std::string& message) {
    outcome.ending = Ending::Answered;
    outcome.question = 0;
    dialogs.state(outcome);
    dialogs.tell(message);
}

}  // namespace

void balanceHydrocarbonCombustion(Dialogs& dialogs) {
    Outcome outcome{Ending::Unfinished, 0, CombustionOutcome{Fuel::Hydrocarbon, {}, {}, {}, {}}};
    runAction(dialogs, Tail::WithoutDivisionMessage, outcome, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        dialogs.tell("Combustion d'un hydrocarbure CxHy. Precisez x et y.");
        // Both questions come before either answer is read.
        const Value x =
            readCount(outcome, "x", dialogs.ask("Que vos le nombre d'atome x de carbone?, Cx"),
                      calc.format());
        const Value y =
            readCount(outcome, "y", dialogs.ask("Que vos le nombre d'atome y de l'hydrogene?, Hy"),
                      calc.format());
        CombustionOutcome& found = combustionOf(outcome);
        // y is read first, by its quarter.
        outcome.question = firstUnreadable(found, {1, 0});
        const Value quarterOfY = calc(y / 4);
        const Value oxygen = calc(x + quarterOfY);
        const Value water = calc(y / 2);
        const double carbon = *found.inputs[0].reading.used;
        recordCoefficients(
            found, {1.0, toNumber(oxygen, calc.format()), carbon, toNumber(water, calc.format())},
            exactHydrocarbonCoefficients(carbon, *found.inputs[1].reading.used));
        tellAnswer(dialogs, outcome,
                   calc.text("L'equation equilibree donne C" & x & "H" & y & " + " & oxygen & "O2" &
                             " -----> " & x & "CO2 + " & water & "H2O"));
    });
}

void balanceAlcoholCombustion(Dialogs& dialogs) {
    Outcome outcome{Ending::Unfinished, 0, CombustionOutcome{Fuel::Alcohol, {}, {}, {}, {}}};
    runAction(dialogs, Tail::Full, outcome, [&] {
        const Evaluator calc{dialogs.numberFormat()};
        dialogs.tell(
            "Les alcools ont pour formule generale CnH(2n+1)OH. Vous etes sur le point de realiser "
            "la combustion d'un alcool. Pour cela, vous devez preciser le nombre d'atome n de "
            "carbone mis en jeu.");
        const Value n = readCount(
            outcome, "n", dialogs.ask("Que vos le nombre n d'atome de carbone ?"), calc.format());
        CombustionOutcome& found = combustionOf(outcome);
        outcome.question = firstUnreadable(found, {0});
        const Value hydrogen = calc(2 * n + 1);
        const Value oxygen = calc((3 * n) / 2);
        const Value water = calc(n + 1);
        const double carbon = *found.inputs[0].reading.used;
        recordCoefficients(
            found, {1.0, toNumber(oxygen, calc.format()), carbon, toNumber(water, calc.format())},
            exactAlcoholCoefficients(carbon));
        // The alcohol's arrow has one hyphen more than the hydrocarbon's.
        tellAnswer(dialogs, outcome,
                   calc.text("L'equation equilibree donne C" & n & "H" & hydrogen & "OH + " &
                             oxygen & "O2" & " ------> " & n & "CO2" & " + " & water & "H2O"));
    });
}

}  // namespace kalimbra

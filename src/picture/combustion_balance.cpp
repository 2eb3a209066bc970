// Reads a combustion's outcome into the terms of its equation and its atom counts, from the
// cleared coefficients when there are, else the exact ones, else those computed.
#include "picture/combustion_balance.h"

#include <cmath>
#include <optional>

#include "core/conversions.h"

namespace kalimbra {

namespace {

using Fuel = CombustionOutcome::Fuel;
using Position = TextRun::Position;
using Runs = std::vector<TextRun>;

// The order is relied on: these values index both the coefficients and the formulas, and those up
// to OXYGEN go to the left of the arrow.
enum Molecule { FUEL, OXYGEN, CARBON_DIOXIDE, WATER };

// The text is kept beside the amount because it comes from the source number itself, so a rational
// too large for 64 bits is still written from its own digits.
struct Coefficient {
    Amount amount;
    std::string text;
};

// Picks the first list that holds exactly four coefficients, in the order of Molecule. A list of
// another size counts as absent, and none comes back when no list qualifies.
std::optional<std::array<Coefficient, 4>> chosenCoefficients(const CombustionOutcome& found,
                                                             const NumberFormat& format) {
    std::array<Coefficient, 4> chosen;
    const auto fromRationals = [&](const std::vector<Rational>& rationals) {
        for (std::size_t i = 0; i < chosen.size(); ++i)
            chosen[i] = {Amount::of(rationals[i]), rationals[i].text()};
        return chosen;
    };
    if (found.clearedCoefficients.size() == chosen.size())
        return fromRationals(found.clearedCoefficients);
    if (found.exactCoefficients.size() == chosen.size())
        return fromRationals(found.exactCoefficients);
    if (found.coefficients.size() != chosen.size()) return std::nullopt;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = {Amount::of(found.coefficients[i]), toText(found.coefficients[i], format)};
    return chosen;
}

// An element and its count in a formula: the count 1 is not written, an element counted 0 not
// at all.
void appendElement(Runs& runs, std::string element, const Amount& count,
                   const NumberFormat& format) {
    // Tested on the double, which is set whether or not the count is exact.
    if (count.value == 0) return;
    runs.push_back({std::move(element), Position::Normal});
    const std::string written = count.text(format);
    if (written != "1") runs.push_back({written, Position::Subscript});
}

// Puts the coefficient before the formula as a run of its own: "2 " then O and its subscript. The
// test is on the written text, so a coefficient that is written "1" is dropped.
Runs term(const Coefficient& coefficient, Runs formula) {
    if (coefficient.text == "1") return formula;
    formula.insert(formula.begin(), {coefficient.text + " ", Position::Normal});
    return formula;
}

std::string readOut(const Runs& runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

// Rejects infinities and NaN as well as negative numbers, since the bar lengths are computed from
// these values.
bool drawable(const Amount& amount) {
    return std::isfinite(amount.value) && amount.value >= 0;
}

}  // namespace

// Checks come before arithmetic: first the coefficients, then the atom numbers, then whether each
// coefficient can be drawn. The first failure returns its sentence, so the steps further down can
// rely on four usable coefficients and finite, non-negative inputs.
std::variant<CombustionBalance, std::string> combustionBalance(const CombustionOutcome& found,
                                                               const NumberFormat& format) {
    const auto coefficients = chosenCoefficients(found, format);
    if (!coefficients) return std::string{"Les coefficients de l’équation manquent."};
    // A hydrocarbon is described by its carbon and hydrogen numbers, an alcohol by its carbon
    // number alone.
    const std::size_t inputCount = found.fuel == Fuel::Hydrocarbon ? 2 : 1;
    if (found.inputs.size() < inputCount)
        return std::string{"Les nombres d’atomes de la formule manquent."};
    std::vector<double> inputs;
    for (std::size_t i = 0; i < inputCount; ++i) {
        const std::optional<double>& used = found.inputs[i].reading.used;
        if (!used || !std::isfinite(*used))
            return std::string{"Les nombres d’atomes de la formule manquent."};
        if (*used < 0) return std::string{"Un nombre d’atomes ne peut pas être négatif."};
        inputs.push_back(*used);
    }

    const Amount carbon = Amount::of(inputs[0]);
    Amount hydrogen;      // in the fuel's formula before its OH
    Amount fuelHydrogen;  // in one molecule of fuel
    Amount fuelOxygen = Amount::whole(0);
    if (found.fuel == Fuel::Hydrocarbon) {
        if (inputs[0] == 0 && inputs[1] == 0)
            return std::string{"Sans carbone ni hydrogène, il n’y a rien à brûler."};
        hydrogen = Amount::of(inputs[1]);
        fuelHydrogen = hydrogen;
    } else {
        if (inputs[0] == 0) return std::string{"Un alcool compte au moins un atome de carbone."};
        // An alcohol with n carbons has 2n + 1 hydrogens before its OH and 2n + 2 in total. For n
        // = 2 that is 5 and 6: the formula shows C2H5OH while the count uses 6.
        hydrogen = Amount::whole(2) * carbon + Amount::whole(1);
        fuelHydrogen = hydrogen + Amount::whole(1);
        fuelOxygen = Amount::whole(1);
    }

    for (const Coefficient& coefficient : *coefficients)
        if (!drawable(coefficient.amount))
            return std::string{"Les coefficients calculés ne se prêtent pas à un dessin."};
    // Without fuel the equation would have no combustion to show. This also guarantees at least
    // one reactant term below.
    if ((*coefficients)[FUEL].amount.value == 0)
        return std::string{"Les coefficients calculés ne se prêtent pas à un dessin."};

    const Amount& fuel = (*coefficients)[FUEL].amount;
    const Amount& oxygen = (*coefficients)[OXYGEN].amount;
    const Amount& carbonDioxide = (*coefficients)[CARBON_DIOXIDE].amount;
    const Amount& water = (*coefficients)[WATER].amount;
    const Amount two = Amount::whole(2);
    CombustionBalance balance;
    // Both sides are counted separately and not compared, so the bars show what the coefficients
    // really give. For CH4 + 2 O2 → CO2 + 2 H2O: C is 1 and 1, H is 4 and 2 × 2, O is 2 × 2 and 2
    // × 1 + 2.
    balance.atoms = {
        AtomBalance{"C", fuel * carbon, carbonDioxide},
        AtomBalance{"H", fuel * fuelHydrogen, two * water},
        AtomBalance{"O", fuel * fuelOxygen + two * oxygen, two * carbonDioxide + water}};
    // Finite factors can still multiply to infinity, so the counts are checked again after the
    // products.
    for (const AtomBalance& atoms : balance.atoms)
        if (!drawable(atoms.reactants) || !drawable(atoms.products))
            return std::string{"Les nombres d’atomes sont trop grands pour être dessinés."};

    Runs fuelFormula;
    appendElement(fuelFormula, "C", carbon, format);
    appendElement(fuelFormula, "H", hydrogen, format);
    if (found.fuel == Fuel::Alcohol) fuelFormula.push_back({"OH", Position::Normal});
    balance.fuel = readOut(fuelFormula);

    const std::array<Runs, 4> formulas = {
        fuelFormula, Runs{{"O", Position::Normal}, {"2", Position::Subscript}},
        Runs{{"CO", Position::Normal}, {"2", Position::Subscript}},
        Runs{{"H", Position::Normal}, {"2", Position::Subscript}, {"O", Position::Normal}}};
    for (const Molecule molecule : {FUEL, OXYGEN, CARBON_DIOXIDE, WATER}) {
        const Coefficient& coefficient = (*coefficients)[molecule];
        // A zero coefficient drops its term, as for water when the fuel holds no hydrogen.
        if (coefficient.amount.value == 0) continue;
        auto& side = molecule <= OXYGEN ? balance.reactants : balance.products;
        side.push_back(term(coefficient, formulas[molecule]));
    }
    // Only this side can be empty, the fuel's coefficient being above zero.
    if (balance.products.empty())
        return std::string{"Les coefficients calculés ne se prêtent pas à un dessin."};
    return balance;
}

}  // namespace kalimbra

// A combustion balanced element by element, carbon, hydrogen then oxygen, its fractions
// cleared, and its atoms counted on each side.
#include <gmpxx.h>

#include <array>
#include <optional>

#include "working/answer_sentences.h"
#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

using Fuel = CombustionOutcome::Fuel;

// Explains in French lines how the combustion of a hydrocarbon or an alcohol is balanced.
// combustionWorking first turns away, with one sentence, a calculation that did not finish, one
// without four coefficients, and atom counts that leave no fuel to balance. It then reads the atom
// counts back from the coefficients, which stand for one molecule of fuel, and lets the step
// functions explain hydrogen and oxygen on those values, fractions included. Only afterwards are
// the coefficients made whole, written as the equation and checked by counting atoms. Arrays of
// four follow the order fuel, O₂, CO₂, H₂O.
constexpr std::array<std::string_view, 10> SUBSCRIPT_DIGITS{"₀", "₁", "₂", "₃", "₄",
                                                            "₅", "₆", "₇", "₈", "₉"};

std::string colon() {
    return std::string{NARROW_SPACE} + ":";
}

// "C₃", "C" for one atom.
std::string atoms(std::string_view element, const mpz_class& count) {
    std::string text{element};
    if (count == 1) return text;
    // Each decimal digit picks its subscript, so 12 gives "₁₂". The count must not be negative: a
    // minus sign would index outside the table.
    for (const char digit : count.get_str())
        text += SUBSCRIPT_DIGITS[static_cast<std::size_t>(digit - '0')];
    return text;
}

// A coefficient before its formula: none for 1, "7/2" for a fraction.
std::string term(const mpq_class& coefficient, const std::string& formula) {
    if (coefficient == 1) return formula;
    return fractionText(coefficient) + " " + formula;
}

std::string equation(const std::array<mpq_class, 4>& coefficients, const std::string& fuel) {
    return term(coefficients[0], fuel) + " + " + term(coefficients[1], "O₂") + " → " +
           term(coefficients[2], "CO₂") + " + " + term(coefficients[3], "H₂O");
}

// The index counts from 0. An alcohol asks for n alone, so its index plays no part.
std::string inputName(Fuel fuel, std::size_t index) {
    if (fuel == Fuel::Alcohol) return "le nombre n d’atomes de carbone";
    return index == 0 ? "le nombre x d’atomes de carbone" : "le nombre y d’atomes d’hydrogène";
}

// Why no equation can be balanced from the counts typed, when the calculation found none.
std::string notWholeSentence(const CombustionOutcome& found, const NumberFormat& format) {
    // Names the first count typed as a readable number that is not whole: 2,5 is 5/2, whose
    // denominator is 2. A text that cannot be read is passed over.
    for (std::size_t index = 0; index < found.inputs.size(); ++index) {
        const MeasureReading& input = found.inputs[index];
        const auto typed = typedDecimalOf(input.reading, format);
        if (typed && typed->get_den() != 1)
            return "Les nombres d’atomes doivent être des nombres entiers" + colon() + " " +
                   input.name + " = " + bookText(*typed, format) +
                   " ne convient pas, l’équation ne peut pas être équilibrée.";
    }
    // Reached when no typed count was found to be fractional, which leaves their size as the
    // reason given.
    return "Les nombres d’atomes sont trop grands pour que le calcul équilibre l’équation "
           "exactement.";
}

// "8/2 = 4", or "7/2" when the half is not whole.
// "6/2 = 3", "7/2", "(7/2)/2 = 7/4": the molecules that carry `atoms` atoms two by two.
std::string halfText(const mpq_class& atoms) {
    const mpq_class half = atoms / 2;
    // An odd y makes the water a fraction, and the oxygen total with it. The parentheses keep
    // "(7/2)/2" from reading as 7/2/2.
    if (atoms.get_den() != 1) return "(" + fractionText(atoms) + ")/2 = " + fractionText(half);
    const std::string text = fractionText(atoms) + "/2";
    return half.get_den() == 1 ? text + " = " + fractionText(half) : text;
}

// Serves both for the atoms in one molecule of fuel and for the totals of a whole side.
struct Counts {
    mpz_class carbon, hydrogen, oxygen;
};

// The atoms of each side of the equation `coefficients` on the fuel CcHhOo.
std::array<Counts, 2> sides(const std::array<mpz_class, 4>& coefficients, const Counts& fuel) {
    // Propane, C₃H₈, with coefficients 1, 5, 3, 4 gives 3 C, 8 H and 2 × 5 = 10 O here, and on the
    // right 3 C, 2 × 4 = 8 H and 2 × 3 + 4 = 10 O.
    Counts left{coefficients[0] * fuel.carbon, coefficients[0] * fuel.hydrogen,
                coefficients[0] * fuel.oxygen + 2 * coefficients[1]};
    Counts right{coefficients[2], 2 * coefficients[3], 2 * coefficients[2] + coefficients[3]};
    return {left, right};
}

// "1 atome", "7 atomes".
std::string atomCount(const mpz_class& count) {
    return wholeText(count) + (count == 1 ? " atome" : " atomes");
}

// A formula CxHy no hydrocarbon has: y odd, or more hydrogen than 2x + 2 (each carbon holds four
// bonds, so a chain of x carbons holds at most 2x + 2 hydrogens).
std::optional<std::string> notAHydrocarbon(const std::string& formula, const mpz_class& x,
                                           const mpz_class& y) {
    const std::string start = "Aucun hydrocarbure n’a la formule " + formula + colon() + " ";
    // Parity is tested first, so an odd y above the limit gets this sentence alone.
    if (y % 2 != 0)
        return start +
               "son nombre y d’atomes d’hydrogène est impair, alors qu’il est toujours "
               "pair. L’équation est équilibrée tout de même, comme le calcul l’a fait.";
    // With x = 1 the limit is 4: CH₄ passes and CH₆ is reported.
    if (y > 2 * x + 2)
        return start + "y ne peut pas dépasser 2x + 2 = " + wholeText(2 * x + 2) +
               ", car chaque atome de carbone forme quatre liaisons. L’équation est équilibrée "
               "tout de même, comme le calcul l’a fait.";
    return std::nullopt;
}

std::string countsText(const Counts& counts) {
    return wholeText(counts.carbon) + " C, " + wholeText(counts.hydrogen) + " H et " +
           wholeText(counts.oxygen) + " O";
}

void hydrocarbonSteps(const std::array<mpq_class, 4>& c, const mpz_class& y, WorkingLines& lines) {
    const std::string times = " " + std::string{TIMES} + " ";
    lines.push_back("Hydrogène" + colon() + " " + atomCount(y) + " de H à gauche, donc " +
                    halfText(mpq_class{y}) + " H₂O à droite.");
    // The O₂ line is worked out from the products, not read from c[1]. For C₂H₆, 2 × 2 + 3 = 7
    // atoms, so 7/2 O₂.
    const mpq_class oxygen = 2 * c[2] + c[3];
    lines.push_back("Oxygène" + colon() + " à droite " + fractionText(c[2]) + times + "2 + " +
                    fractionText(c[3]) + " = " + fractionText(oxygen) + " atomes de O, donc " +
                    halfText(oxygen) + " O₂ à gauche.");
}

// "Oxygène : à droite 2 × 2 + 3 = 7 atomes de O ; l’alcool en apporte 1 : 7 − 1 = 6, donc
// 6/2 = 3 O₂ à gauche."

void alcoholSteps(const std::array<mpq_class, 4>& c, const mpz_class& n, WorkingLines& lines) {
    const std::string times = " " + std::string{TIMES} + " ";
    // The 2n + 1 hydrogens of the chain and the one of OH make an even number, so the water is
    // always whole: n = 2 gives 6/2 = 3.
    const mpz_class hydrogen = 2 * n + 2;
    lines.push_back("Hydrogène" + colon() + " " + wholeText(2 * n + 1) +
                    " + 1 = " + wholeText(hydrogen) + " atomes de H à gauche, donc " +
                    halfText(mpq_class{hydrogen}) + " H₂O à droite.");
    // This total counts the right side only; the oxygen atom the alcohol brings is taken off
    // before halving, as O₂ supplies just the rest.
    const mpq_class oxygen = 2 * c[2] + c[3];
    lines.push_back("Oxygène" + colon() + " à droite " + fractionText(c[2]) + times + "2 + " +
                    fractionText(c[3]) + " = " + fractionText(oxygen) + " atomes de O" +
                    std::string{NARROW_SPACE} + "; l’alcool en apporte 1" + colon() + " " +
                    fractionText(oxygen) + " " + std::string{MINUS} + " 1 = " +
                    fractionText(oxygen - 1) + ", donc " + halfText(oxygen - 1) + " O₂ à gauche.");
}

}  // namespace

WorkingLines combustionWorking(const Outcome& outcome, const CombustionOutcome& found,
                               const NumberFormat& format) {
    if (outcome.ending != Ending::Answered) {
        // Questions count from 1 and inputs from 0. The checks that follow keep a question of 0
        // from reaching the inputs.
        const auto index = static_cast<std::size_t>(outcome.question - 1);
        if (outcome.ending == Ending::BadNumber && outcome.question >= 1 &&
            index < found.inputs.size())
            return {notANumberSentence(inputName(found.fuel, index), outcome.question,
                                       found.inputs[index].reading.typed, format)};
        return {endingSentence(outcome.ending)};
    }
    // Also protects the copy below, which fills exactly four places.
    if (found.exactCoefficients.size() != 4) return {notWholeSentence(found, format)};
    std::array<mpq_class, 4> c;
    for (std::size_t index = 0; index < c.size(); ++index)
        c[index] = exactOf(found.exactCoefficients[index]);
    // One molecule of fuel gives as many CO₂ as it has carbon atoms, so the numerator is x or n.
    // In the same way 7/2 H₂O gives y = 7. Coefficients already multiplied to whole numbers would
    // give wrong counts here.
    const mpz_class carbon = c[2].get_num();
    const bool alcohol = found.fuel == Fuel::Alcohol;
    // CxHy: y is twice the water; CnH(2n+1)OH: n + 1 water.
    const mpz_class hydrogen = alcohol ? mpz_class{2 * carbon + 1} : mpq_class{2 * c[3]}.get_num();
    // Without one of the two elements, what burns is the other, or nothing at all.
    if (alcohol && carbon == 0)
        return {"Avec n = 0, la formule CₙH₂ₙ₊₁OH devient H₂O" + colon() +
                " c’est de l’eau, qui ne brûle pas."};
    if (!alcohol && carbon == 0 && hydrogen >= 1)
        return {"Avec x = 0, il n’y a pas de carbone" + colon() +
                " ce qui brûle est l’hydrogène, 2 H₂ + O₂ → 2 H₂O."};
    if (!alcohol && carbon >= 1 && hydrogen == 0)
        return {"Avec y = 0, il n’y a pas d’hydrogène" + colon() +
                " ce qui brûle est le carbone, C + O₂ → CO₂."};
    // Takes what the special cases above let through, such as both counts at 0 or a negative n.
    // Past this point both counts are at least 1, as atoms needs.
    if (carbon < 1 || hydrogen < 1)
        return {"Un nombre d’atomes doit être un entier d’au moins 1" + colon() +
                " il n’y a pas d’équation à équilibrer."};

    const std::string fuel = alcohol ? atoms("C", carbon) + atoms("H", hydrogen) + "OH"
                                     : atoms("C", carbon) + atoms("H", hydrogen);
    WorkingLines lines{fuel + " + O₂ → CO₂ + H₂O, à équilibrer."};
    // Only a hydrocarbon has its hydrogen typed separately; an alcohol's follows from n. The
    // remark does not stop the balancing.
    if (!alcohol)
        if (const auto odd = notAHydrocarbon(fuel, carbon, hydrogen)) lines.push_back(*odd);
    lines.push_back("Carbone" + colon() + " " + atomCount(carbon) + " de C à gauche, donc " +
                    fractionText(c[2]) + " CO₂ à droite.");
    if (alcohol)
        alcoholSteps(c, carbon, lines);
    else
        hydrocarbonSteps(c, hydrogen, lines);

    // Cleared of fractions: times the least common multiple of the denominators.
    mpz_class common = 1;
    // For C₂H₅ the coefficients 1, 13/4, 2, 5/2 have denominators 1, 4, 1, 2, so common becomes 4
    // and the equation gets 4, 13, 8, 10.
    for (const mpq_class& coefficient : c)
        mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), coefficient.get_den_mpz_t());
    std::array<mpq_class, 4> cleared;
    std::array<mpz_class, 4> whole;
    for (std::size_t index = 0; index < c.size(); ++index) {
        // The product has denominator 1, so its numerator is the whole value. Both forms are kept:
        // equation takes fractions, sides takes integers.
        cleared[index] = c[index] * common;
        whole[index] = cleared[index].get_num();
    }
    if (common != 1)
        lines.push_back("Les coefficients doivent être entiers" + colon() +
                        " on multiplie tout par " + wholeText(common) + ".");
    lines.push_back(equation(cleared, fuel));
    // The alcohol's OH brings one hydrogen and one oxygen more.
    const Counts fuelAtoms =
        alcohol ? Counts{carbon, hydrogen + 1, 1} : Counts{carbon, hydrogen, 0};
    // Counted from the cleared coefficients, so the check is about the equation just written.
    const auto [left, right] = sides(whole, fuelAtoms);
    lines.push_back("Vérification" + colon() + " à gauche " + countsText(left) +
                    std::string{NARROW_SPACE} + "; à droite " + countsText(right) + ".");
    return lines;
}

}  // namespace kalimbra

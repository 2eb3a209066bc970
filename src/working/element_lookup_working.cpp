// The card of the element found, its period and group worked out from Z.
#include <string>

#include "working/decimal_steps.h"
#include "working/exact_text.h"
#include "working/kind_workings.h"

namespace kalimbra {
namespace {

// The last atomic number of each period.
constexpr int PERIOD_ENDS[] = {2, 10, 18, 36, 54, 86, 118};

// Both fields at 0 mean that no period holds the number; a period with group 0 is a real place.
struct Place {
    int period = 0;
    int group = 0;  // 0: in the lanthanides or the actinides, outside the 18 groups
};

// Walks the periods with start on the first atomic number of each, so that column counts from 1
// within the row. Z = 26 passes the ends 2, 10 and 18, start is then 19, and column 8 of period 4
// is group 8.
Place placeOf(int z) {
    int start = 1;
    for (int period = 1; period <= 7; ++period) {
        const int end = PERIOD_ENDS[period - 1];
        if (z <= end) {
            const int column = z - start + 1;
            // Period 1 has two elements at opposite edges of the table: Z = 1 in group 1, Z = 2 in
            // group 18.
            if (period == 1) return {1, z == 1 ? 1 : 18};
            // Periods 2 and 3 have no elements in groups 3 to 12, so the third column jumps by 10:
            // Z = 13 is column 3 and lands in group 13.
            if (period <= 3) return {period, column <= 2 ? column : column + 10};
            if (period <= 5) return {period, column};
            // From the third element of periods 6 and 7 come 15 lanthanides or actinides.
            if (column <= 2) return {period, column};
            // Columns 3 to 17 are those 15 elements, for period 6 Z = 57 to 71.
            if (column <= 17) return {period, 0};
            // Taking 14 away closes the gap they leave: Z = 72 is column 18 and belongs to group
            // 4.
            return {period, column - 14};
        }
        start = end + 1;
    }
    // Reached only for z above 118; the caller stops at period 0.
    return {};
}

std::string colon() {
    return std::string{NARROW_SPACE} + ":";
}

}  // namespace

WorkingLines elementLookupWorking(const Outcome& outcome, const ElementLookupOutcome& found,
                                  const NumberFormat& format) {
    // Without an element found, the answer is one sentence, chosen from what was typed: nothing
    // but blanks, blanks around a text, or a text that matches nothing.
    if (outcome.ending != Ending::Answered || found.atomicNumber < 1) {
        if (found.typed.find_first_not_of(" \t") == std::string::npos)
            return {"Aucun symbole ni aucun nom n’a été tapé."};
        const std::size_t first = found.typed.find_first_not_of(" \t");
        const std::size_t last = found.typed.find_last_not_of(" \t");
        // True when a space or tab stands before the first other character or after the last one.
        if (first != 0 || last + 1 != found.typed.size())
            return {"Aucun élément n’a pour symbole ou pour nom " + quoted(found.typed) + colon() +
                    " un blanc précède ou suit ce qui a été tapé, et la recherche ne "
                    "lit symboles et noms que sans blanc."};
        return {"Aucun élément n’a pour symbole ou pour nom " + quoted(found.typed) + colon() +
                " symboles et noms commencent par une majuscule et s’écrivent sans accent."};
    }
    const int z = found.atomicNumber;
    WorkingLines lines{found.name + " (symbole " + found.symbol + ")",
                       "Numéro atomique" + colon() + " Z = " + std::to_string(z)};
    if (!found.mass.empty()) {
        // The table prints its masses with a comma.
        std::string mass = found.mass;
        if (const std::size_t comma = mass.find(','); comma != std::string::npos)
            mass.replace(comma, 1, format.decimalSeparator);
        lines.push_back("Masse molaire" + colon() + " M = " + mass + " g/mol");
    }
    const Place place = placeOf(z);
    if (place.period == 0) return lines;
    lines.push_back("Période" + colon() + " " + std::to_string(place.period) +
                    " (la ligne du tableau périodique)");
    // placeOf gives group 0 only in periods 6 and 7, so testing for period 6 is enough to tell the
    // two families apart.
    if (place.group != 0)
        lines.push_back("Groupe" + colon() + " " + std::to_string(place.group) +
                        " (la colonne du tableau périodique)");
    else
        lines.push_back(
            std::string{place.period == 6 ? "Famille des lanthanides" : "Famille des actinides"} +
            ", placée à part, hors des 18 colonnes");
    return lines;
}

}  // namespace kalimbra

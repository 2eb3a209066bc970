// The periodic table's rules: periods close on the noble gases, groups follow the blocks.
#include "picture/periodic_layout.h"

#include <algorithm>
#include <array>

namespace kalimbra {

namespace {

// The atomic numbers that close each period, the noble gases.
constexpr std::array<int, 7> CLOSURES{2, 10, 18, 36, 54, 86, 118};

// Metalloids follow no rule of place: the staircase is ragged.
constexpr std::array<int, 6> METALLOIDS{5, 14, 32, 33, 51, 52};

}  // namespace

std::optional<PeriodicPlace> periodicPlaceOf(int atomicNumber) {
    if (atomicNumber < 1 || atomicNumber > CLOSURES.back()) return std::nullopt;
    int period = 1;
    int opening = 0;  // the closure of the period before
    while (atomicNumber > CLOSURES[period - 1]) opening = CLOSURES[period++ - 1];
    const int length = CLOSURES[period - 1] - opening;
    const int position = atomicNumber - opening;  // from 1 along the period
    const int fromEnd = length - position;        // 0 for the noble gas
    if (position <= 2 && fromEnd > 0) return PeriodicPlace{period, position, InnerSeries::None};
    if (length == 32 && position <= 17)  // the f-block, written below in the place of group 3
        return PeriodicPlace{period, 3,
                             period == 6 ? InnerSeries::Lanthanides : InnerSeries::Actinides};
    return PeriodicPlace{period, 18 - fromEnd, InnerSeries::None};
}

std::optional<ElementFamily> familyOf(int atomicNumber) {
    const std::optional<PeriodicPlace> place = periodicPlaceOf(atomicNumber);
    if (!place) return std::nullopt;
    using enum ElementFamily;
    if (place->series == InnerSeries::Lanthanides) return Lanthanide;
    if (place->series == InnerSeries::Actinides) return Actinide;
    if (std::ranges::find(METALLOIDS, atomicNumber) != METALLOIDS.end()) return Metalloid;
    switch (place->group) {
        case 1:
            return atomicNumber == 1 ? NonMetal : AlkaliMetal;
        case 2:
            return AlkalineEarthMetal;
        case 17:
            return Halogen;
        case 18:
            return NobleGas;
        default:
            break;
    }
    if (place->group <= 12) return TransitionMetal;
    // Above the metalloids of groups 14 to 16 the non-metals: C; N, P; O, S, Se.
    return place->group >= 14 && place->period <= place->group - 12 ? NonMetal
                                                                    : PostTransitionMetal;
}

}  // namespace kalimbra

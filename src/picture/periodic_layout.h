// Where an element stands in the periodic table and which family it belongs to, from its atomic
// number alone: the noble-gas closures give the period, the blocks the group.
#pragma once

#include <optional>

namespace kalimbra {

/// The two rows written below the table, each standing for one cell of group 3.
enum class InnerSeries { None, Lanthanides, Actinides };

struct PeriodicPlace {
    int period = 0;  ///< 1 to 7
    int group = 0;   ///< 1 to 18; 3 for the lanthanides and actinides, whose place it is
    InnerSeries series = InnerSeries::None;
    friend bool operator==(const PeriodicPlace&, const PeriodicPlace&) = default;
};

/// The place of element `atomicNumber`, for 1 to 118; none otherwise.
std::optional<PeriodicPlace> periodicPlaceOf(int atomicNumber);

enum class ElementFamily {
    AlkaliMetal,
    AlkalineEarthMetal,
    TransitionMetal,
    Lanthanide,
    Actinide,
    PostTransitionMetal,
    Metalloid,
    NonMetal,
    Halogen,
    NobleGas
};

/// The family of element `atomicNumber`, for 1 to 118; none otherwise.
std::optional<ElementFamily> familyOf(int atomicNumber);

}  // namespace kalimbra

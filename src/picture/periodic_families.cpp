// Pale shades, so that dark text stays readable on every one of them.
#include "picture/periodic_families.h"

namespace kalimbra {

// Keeps one row of colour and French name for each family and finds a family's row by a linear
// scan. The lookup returns a reference into this table, so callers copy nothing, and the row order
// matters only to whoever lists the whole table.
const std::array<FamilyShade, 10> FamilyShades{{
    {ElementFamily::AlkaliMetal, {0xFF, 0xB4, 0xA8}, "Métaux alcalins"},
    {ElementFamily::AlkalineEarthMetal, {0xFF, 0xD9, 0xA0}, "Métaux alcalino-terreux"},
    {ElementFamily::TransitionMetal, {0xFF, 0xF0, 0xA6}, "Métaux de transition"},
    {ElementFamily::Lanthanide, {0xD4, 0xF0, 0xB4}, "Lanthanides"},
    {ElementFamily::Actinide, {0xB4, 0xE6, 0xD2}, "Actinides"},
    {ElementFamily::PostTransitionMetal, {0xCF, 0xD8, 0xE3}, "Métaux pauvres"},
    {ElementFamily::Metalloid, {0xE6, 0xD5, 0xB8}, "Métalloïdes"},
    {ElementFamily::NonMetal, {0xBF, 0xE0, 0xFF}, "Non-métaux"},
    {ElementFamily::Halogen, {0xDD, 0xC8, 0xF5}, "Halogènes"},
    {ElementFamily::NobleGas, {0xF8, 0xC8, 0xE4}, "Gaz nobles"},
}};

const FamilyShade& shadeOf(ElementFamily family) {
    for (const FamilyShade& shade : FamilyShades)
        if (shade.family == family) return shade;
    // A family without a row would silently take the first one, the alkali metals' shade.
    return FamilyShades.front();  // every family is listed
}

}  // namespace kalimbra

// The period, group and family of an element, reckoned from its atomic number.
#include "picture/periodic_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "chemistry/periodic_table.h"

namespace kalimbra {
namespace {

using enum InnerSeries;

// Tables of atomic numbers are checked against the period, group and series from periodicPlaceOf
// and the family from familyOf, both of which return an empty optional outside 1 to 118. One test
// instead walks the program's own table and tallies the places it gets, which catches clashes and
// gaps that single cases would miss. Elements of the two inner series have group 3 in common, so
// they are told apart from the rest by their series.
struct PlaceCase {
    int atomicNumber;
    PeriodicPlace place;
};

TEST(PeriodicPlace, FollowsTheClosuresAndTheBlocks) {
    // The cases lie where the count jumps. Period 5 closes at 54, so 56 is the 2nd of period 6 and
    // in group 2; 72 is the 18th, and less the 14 extra places of the lanthanides that gives group
    // 4.
    const PlaceCase cases[] = {
        {1, {1, 1, None}},          // H
        {2, {1, 18, None}},         // He
        {3, {2, 1, None}},          // Li
        {5, {2, 13, None}},         // B: after the gap of the d-block
        {10, {2, 18, None}},        // Ne
        {11, {3, 1, None}},         // Na
        {18, {3, 18, None}},        // Ar
        {19, {4, 1, None}},         // K
        {21, {4, 3, None}},         // Sc
        {30, {4, 12, None}},        // Zn
        {31, {4, 13, None}},        // Ga
        {54, {5, 18, None}},        // Xe
        {56, {6, 2, None}},         // Ba
        {57, {6, 3, Lanthanides}},  // La
        {71, {6, 3, Lanthanides}},  // Lu
        {72, {6, 4, None}},         // Hf
        {86, {6, 18, None}},        // Rn
        {87, {7, 1, None}},         // Fr
        {89, {7, 3, Actinides}},    // Ac
        {103, {7, 3, Actinides}},   // Lr
        {104, {7, 4, None}},       {118, {7, 18, None}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(periodicPlaceOf(c.atomicNumber), c.place) << c.atomicNumber;
}

TEST(PeriodicPlace, HasNoneOutsideTheKnownElements) {
    // The values just outside the range, 0 and 119, and one further off on each side.
    for (const int atomicNumber : {-1, 0, 119, 1000})
        EXPECT_FALSE(periodicPlaceOf(atomicNumber)) << atomicNumber;
}

// Each element of the program's table in a cell of its own, and each period as long as it is.
TEST(PeriodicPlace, GivesEveryElementOfTheTableACellOfItsOwn) {
    // The atomic number is stored so that a clash can name the element already in the cell.
    std::map<std::pair<int, int>, int> cells;
    std::map<int, int> periodLengths;
    int innerSeries = 0;
    for (const Element& element : PeriodicTable) {
        const std::optional<PeriodicPlace> place = periodicPlaceOf(element.atomicNumber);
        ASSERT_TRUE(place) << element.symbol;
        // Counted before the inner series are set aside, so they are part of their period's
        // length.
        ++periodLengths[place->period];
        // All the lanthanides would clash at period 6, group 3, and the actinides at period 7, so
        // they are only counted.
        if (place->series != None) {
            ++innerSeries;
            continue;
        }
        EXPECT_TRUE(
            cells.emplace(std::pair{place->period, place->group}, element.atomicNumber).second)
            << element.symbol << " shares its cell with " << cells[{place->period, place->group}];
    }
    // 57 to 71 and 89 to 103, 15 each.
    EXPECT_EQ(innerSeries, 30);
    // Period 7 has 17 because the table stops at 103, and 103 - 86 = 17.
    EXPECT_EQ(periodLengths,
              (std::map<int, int>{{1, 2}, {2, 8}, {3, 8}, {4, 18}, {5, 18}, {6, 32}, {7, 17}}));
}

struct FamilyCase {
    int atomicNumber;
    ElementFamily family;
};

TEST(ElementFamily, NamesTheFamiliesOfTheTable) {
    using enum ElementFamily;
    // Group alone does not settle the family: 1 and 3 share group 1, and group 16 runs from
    // non-metals (8, 34) through a metalloid (52) to a metal (84).
    const FamilyCase cases[] = {
        {1, NonMetal},  // H, above the alkali metals
        {3, AlkaliMetal},
        {87, AlkaliMetal},
        {4, AlkalineEarthMetal},
        {88, AlkalineEarthMetal},
        {21, TransitionMetal},
        {30, TransitionMetal},
        {72, TransitionMetal},
        {57, Lanthanide},
        {71, Lanthanide},
        {89, Actinide},
        {103, Actinide},
        {5, Metalloid},
        {14, Metalloid},
        {32, Metalloid},
        {33, Metalloid},
        {51, Metalloid},
        {52, Metalloid},
        {6, NonMetal},
        {8, NonMetal},
        {15, NonMetal},
        {34, NonMetal},
        {13, PostTransitionMetal},
        {50, PostTransitionMetal},
        {82, PostTransitionMetal},
        {83, PostTransitionMetal},
        {84, PostTransitionMetal},
        {9, Halogen},
        {53, Halogen},
        {85, Halogen},
        {2, NobleGas},
        {86, NobleGas},
    };
    for (const FamilyCase& c : cases)
        EXPECT_EQ(familyOf(c.atomicNumber), c.family) << c.atomicNumber;
    EXPECT_FALSE(familyOf(0));
    EXPECT_FALSE(familyOf(119));
}

}  // namespace
}  // namespace kalimbra

// The periodic table's shape: distinct keys, separator forms, trailing spaces and search order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chemistry/periodic_table.h"

namespace kalimbra {
namespace {

// The emptiness test has to come first, because front() and begin() + 1 need at least one
// character. "Na" and the single letter "H" pass, the latter because all_of over an empty range is
// true; "NA" fails at its second letter.
bool upperThenLower(std::string_view word) {
    // islower is undefined for negative values other than EOF, and a byte of an accented letter
    // can be negative as a plain char, hence the cast.
    const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    return !word.empty() && std::isupper(static_cast<unsigned char>(word.front())) &&
           std::all_of(word.begin() + 1, word.end(), lower);
}

TEST(PeriodicTable, KeysAreAllDistinct) {
    // A set drops duplicates, so a repeated key shows up as a size below 103.
    std::set<std::string_view> symbols, names;
    for (const Element& element : PeriodicTable) {
        symbols.insert(element.symbol);
        names.insert(element.name);
    }
    EXPECT_EQ(symbols.size(), 103u);
    EXPECT_EQ(names.size(), 103u);
    // Symbols and names are looked up from the same typed text; a word in both sets would have two
    // possible replies.
    for (std::string_view symbol : symbols) EXPECT_FALSE(names.contains(symbol)) << symbol;
}

TEST(PeriodicTable, KeysAreWrittenAsUsersMustTypeThem) {
    for (const Element& element : PeriodicTable) {
        EXPECT_TRUE(upperThenLower(element.symbol)) << element.symbol;
        EXPECT_LE(element.symbol.size(), 2u) << element.symbol;
        EXPECT_TRUE(upperThenLower(element.name)) << element.name;
    }
}

TEST(PeriodicTable, MassesAreDigitsWithAtMostOneDecimalComma) {
    for (const Element& element : PeriodicTable) {
        const std::string_view mass = element.mass;
        EXPECT_LE(std::count(mass.begin(), mass.end(), ','), 1) << mass;
        // Together with the check on the last character this rules out a mass such as ",5" or
        // "40,", which the count of commas alone would let through.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(mass.front()))) << mass;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(mass.back()))) << mass;
        EXPECT_TRUE(std::all_of(mass.begin(), mass.end(), [](char c) {
            return c == ',' || std::isdigit(static_cast<unsigned char>(c));
        })) << mass;
    }
}

TEST(PeriodicTable, SeparatorFormsAreCountedAsPrinted) {
    std::map<std::string_view, int> rowsBySeparator;
    for (const Element& element : PeriodicTable)
        ++rowsBySeparator[separatorText(element.separator)];
    // The four counts add up to 53 + 48 + 1 + 1 = 103, so a row that changes its form upsets two
    // of them.
    EXPECT_EQ(rowsBySeparator,
              (std::map<std::string_view, int>{{" , ", 53}, {" ,", 48}, {", ", 1}, {"  ,", 1}}));
}

TEST(PeriodicTable, OddSeparatorsAndTrailingSpacesBelongToTheirRows) {
    std::vector<std::string_view> commaSpace, twoSpacesComma, trailingSpace;
    for (const Element& element : PeriodicTable) {
        if (element.separator == MassSeparator::CommaSpace) commaSpace.push_back(element.name);
        if (element.separator == MassSeparator::TwoSpacesComma)
            twoSpacesComma.push_back(element.name);
        if (element.ending == ReplyEnding::TrailingSpace) trailingSpace.push_back(element.name);
    }
    EXPECT_EQ(commaSpace, std::vector<std::string_view>{"Argon"});
    EXPECT_EQ(twoSpacesComma, std::vector<std::string_view>{"Tantale"});
    // The vectors are compared in order, so the names must stand as the table stores them.
    EXPECT_EQ(trailingSpace, (std::vector<std::string_view>{"Potassium", "Manganese", "Arsenic",
                                                            "Strontium", "Etain"}));
}

TEST(PeriodicTable, RowsRunInSearchOrder) {
    std::vector<int> expected;
    // The ranges hold 57 + 18 + 14 + 14 = 103 rows. Numbers 58 to 71 come after 89, so a row's
    // position is not its atomic number minus one: 71 stands at index 88, not 70.
    for (const auto& [first, last] : {std::pair{1, 57}, {72, 89}, {58, 71}, {90, 103}})
        for (int z = first; z <= last; ++z) expected.push_back(z);
    std::vector<int> stored;
    for (const Element& element : PeriodicTable) stored.push_back(element.atomicNumber);
    EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace kalimbra

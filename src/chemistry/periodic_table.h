// The periodic table of the lookup: 103 elements with their texts exactly as users read them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kalimbra {

/// What stands between the mass and "Numeroro atomique" in the reply to a symbol.
enum class MassSeparator {
    SpaceCommaSpace,  ///< " , "
    SpaceComma,       ///< " ,"
    CommaSpace,       ///< ", "
    TwoSpacesComma    ///< "  ,"
};

/// Whether the reply to a symbol ends with one space.
enum class ReplyEnding { Plain, TrailingSpace };

/// One row of the table; every text is shown as it stands, never reformatted.
struct Element {
    int atomicNumber;
    std::string_view symbol;  ///< the by-symbol key
    std::string_view name;    ///< the French name without accents; the by-name key
    std::string_view mass;    ///< the atomic mass as printed, decimal comma included
    MassSeparator separator;
    ReplyEnding ending;
};

inline constexpr std::size_t ELEMENT_COUNT = 103;

/// Z 1 to 57, 72 to 89, 58 to 71, then 90 to 103: the order in which keys are searched.
extern const std::array<Element, ELEMENT_COUNT> PeriodicTable;

/// The text of a separator form.
std::string_view separatorText(MassSeparator separator);

}  // namespace kalimbra

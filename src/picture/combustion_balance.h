// What a combustion's picture shows, read from its outcome: the terms of the balanced equation
// and the atoms of each element counted on either side of the arrow.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"
#include "picture/combustion_amount.h"
#include "picture/figure.h"

namespace kalimbra {

/// The atoms of one element before and after the arrow.
struct AtomBalance {
    std::string element;  ///< "C", "H" or "O"
    Amount reactants;
    Amount products;
};

struct CombustionBalance {
    /// Each term as written, coefficient first; terms of coefficient zero are left out.
    std::vector<std::vector<TextRun>> reactants;
    std::vector<std::vector<TextRun>> products;
    std::string fuel;  ///< the fuel's formula as read out ("C2H6")
    std::array<AtomBalance, 3> atoms;
};

/// The balance of `found`, or a sentence saying why there is nothing sensible to draw.
std::variant<CombustionBalance, std::string> combustionBalance(const CombustionOutcome& found,
                                                               const NumberFormat& format);

}  // namespace kalimbra

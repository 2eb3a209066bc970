// The shade and the French name under which each family of elements is shown.
#pragma once

#include <array>
#include <string_view>

#include "picture/figure.h"
#include "picture/periodic_layout.h"

namespace kalimbra {

struct FamilyShade {
    ElementFamily family;
    Colour fill;
    std::string_view name;  ///< as the legend writes it, in the plural
};

/// Every family, in the order the legend lists them.
extern const std::array<FamilyShade, 10> FamilyShades;

const FamilyShade& shadeOf(ElementFamily family);

}  // namespace kalimbra

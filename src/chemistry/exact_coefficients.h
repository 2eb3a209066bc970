// The coefficients of a balanced combustion as exact fractions, when the atom counts are whole
// 64-bit numbers, and the same coefficients cleared of their fractions.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/outcome.h"

namespace kalimbra {

/// A fraction in lowest terms with a positive denominator.
struct ExactFraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    Rational rational() const;
    friend bool operator==(const ExactFraction&, const ExactFraction&) = default;
};

/// 1, x + y/4, x, y/2: none unless x and y are whole 64-bit numbers and every step fits 64 bits.
std::optional<std::vector<ExactFraction>> exactHydrocarbonCoefficients(double x, double y);
/// 1, 3n/2, n, n + 1: none unless n is a whole 64-bit number and every step fits 64 bits.
std::optional<std::vector<ExactFraction>> exactAlcoholCoefficients(double n);

/// The fractions times their least common denominator; none when a product leaves 64 bits.
std::optional<std::vector<std::int64_t>> clearedOfFractions(
    const std::vector<ExactFraction>& fractions);

}  // namespace kalimbra

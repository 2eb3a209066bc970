// Atom counts and coefficients of a combustion, exact while they fit 64-bit fractions, as doubles
// beyond: what the picture writes and how long it draws it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// A fraction of 64-bit whole numbers in lowest terms, its denominator positive.
struct SmallFraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

/// A number of atoms or molecules: exact where every step fitted, always as a double for drawing.
struct Amount {
    std::optional<SmallFraction> exact;
    double value = 0;

    static Amount whole(std::int64_t number);
    /// Exact when the rational fits 64 bits.
    static Amount of(const Rational& rational);
    /// Exact when the double is a whole number within 64 bits.
    static Amount of(double number);

    /// "7", "13/2", or the double in `format` when not exact.
    std::string text(const NumberFormat& format) const;
};

Amount operator+(const Amount& a, const Amount& b);
Amount operator*(const Amount& a, const Amount& b);

}  // namespace kalimbra

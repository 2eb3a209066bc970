// A satellite's energies as bars from a zero line: positive up, negative down.
#pragma once

#include "core/number_format.h"
#include "picture/figure.h"

namespace kalimbra::orbit {

struct Energies {
    double potential = 0;
    double kinetic = 0;
    double mechanical = 0;
};

/// Bars of Ep, Ec and E to one scale, starting at `left` from a zero line at height `zeroY`,
/// each named by the zero line and its value written level with its end. Landmarks "bar Ep",
/// "bar Ec", "bar E". The largest energy must be finite and not zero.
void addEnergyBars(Figure& figure, const Energies& energies, double left, double zeroY,
                   const NumberFormat& format);

}  // namespace kalimbra::orbit

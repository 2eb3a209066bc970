// A satellite's orbit drawn around the Earth, both to the same scale.
#pragma once

#include <optional>
#include <string>

#include "core/number_format.h"
#include "picture/figure.h"

namespace kalimbra::orbit {

/// Where the orbit and the Earth were drawn; earthRadius is 0 where no Earth is drawn.
struct OrbitScene {
    PagePoint centre;
    double orbitRadius = 0;
    double earthRadius = 0;
    /// How the description names the Earth: to scale, or enlarged and by how much.
    std::string earthWords;
};

/// Why no orbit at `altitude` metres above an Earth of `earthRadius` metres can be drawn, as a
/// sentence to show instead; nothing when it can be.
std::optional<std::string> orbitProblem(double earthRadius, double altitude);

/// The Earth and an orbit of radius R + h drawn as `orbitRadius` page units: the disc to the
/// same scale (enlarged, and said so, where it would be too small to see), R named on its radius
/// and h marked between the ground and the orbit, in km. Landmarks "earth" and "orbit".
OrbitScene addEarthAndOrbit(Figure& figure, PagePoint centre, double orbitRadius,
                            double earthRadius, double altitude, const NumberFormat& format);

/// An orbit alone, its centre marked, for a radius that says nothing of the Earth.
/// Landmark "orbit".
OrbitScene addBareOrbit(Figure& figure, PagePoint centre, double orbitRadius);

/// The satellite on the orbit, on its right; gives where it is.
PagePoint addSatellite(Figure& figure, const OrbitScene& scene);

}  // namespace kalimbra::orbit

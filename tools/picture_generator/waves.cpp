// Abstract blue waves: a light-to-deep blue gradient crossed by flowing ribbons.

#include <cmath>
#include <numbers>

#include "pictures.h"
#include "procedural.h"

namespace picgen {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Only the upper-left part is usually shown, so the ribbons are laid out to cross it.
constexpr double kVisibleHeight = 340.0;
// The cyan credit line runs along the bottom of the shown part, from y = 312: the ribbons
// sink into the deep before it, so the light text stands on dark water.
constexpr double kDeepStart = 250.0;
constexpr double kDeepEnd = 300.0;

struct Ribbon {
    double baseY;      // centre line at x = 0
    double slope;      // vertical drift per pixel, so ribbons sweep diagonally
    double amplitude;  // main undulation
    double wavelength;
    double phase;
    double thickness;  // half-width of the ribbon body
    double strength;   // how much it lightens the background
};

// Centre line of a ribbon: a main sine plus a slower one so the bands do not look mechanical.
double ribbonCentre(const Ribbon& r, double x) {
    const double k = 2.0 * std::numbers::pi / r.wavelength;
    return r.baseY + r.slope * x + r.amplitude * std::sin(k * x + r.phase) +
           0.35 * r.amplitude * std::sin(0.43 * k * x + 1.7 * r.phase);
}

Rgb shadeWaves(const Ribbon* ribbons, int count, double x, double y) {
    const Rgb top{0.72, 0.86, 0.98};
    const Rgb middle{0.22, 0.50, 0.86};
    const Rgb bottom{0.02, 0.10, 0.38};
    const double t = clamp01(y / kVisibleHeight);
    Rgb colour = t < 0.5 ? mix(top, middle, t * 2.0) : mix(middle, bottom, (t - 0.5) * 2.0);
    if (y > kVisibleHeight) {
        colour = mix(bottom, Rgb{0.01, 0.05, 0.22}, clamp01((y - kVisibleHeight) / 260.0));
    }

    // How much light the ribbons still carry at this depth.
    const double reach = 1.0 - 0.6 * smoothstep(kDeepStart, kDeepEnd, y);
    for (int i = 0; i < count; ++i) {
        const Ribbon& r = ribbons[i];
        const double d = (y - ribbonCentre(r, x)) / r.thickness;
        // Soft body, slightly brighter on the upper edge as if lit from above.
        const double body = std::exp(-d * d * 1.6);
        const double edge = std::exp(-(d + 0.7) * (d + 0.7) * 14.0);
        const double glow = 0.55 * body + 0.9 * edge;
        const Rgb light{0.85, 0.95, 1.0};
        colour = mix(colour, light, clamp01(glow * r.strength) * reach);
        // A thin dark line under each ribbon adds depth between the bands.
        const double shadow = std::exp(-(d - 1.1) * (d - 1.1) * 10.0);
        colour = scaled(colour, 1.0 - 0.18 * shadow * r.strength);
    }
    // Very faint grain breaks up JPEG banding in the long gradients.
    const double grain = (valueNoise(x * 0.9, y * 0.9, 7U) - 0.5) * 0.012;
    return added(colour, Rgb{grain, grain, grain});
}

}  // namespace

QImage drawIndexWaves(int scale) {
    Rng rng(0x57A7E5ULL);
    constexpr int kCount = 9;
    Ribbon ribbons[kCount];
    for (int i = 0; i < kCount; ++i) {
        Ribbon& r = ribbons[i];
        r.baseY = 40.0 + i * 48.0 + rng.range(-10.0, 10.0);
        r.slope = rng.range(-0.12, 0.02);
        r.amplitude = rng.range(14.0, 34.0);
        r.wavelength = rng.range(320.0, 560.0);
        r.phase = rng.range(0.0, 2.0 * std::numbers::pi);
        r.thickness = rng.range(10.0, 26.0);
        r.strength = rng.range(0.35, 0.75) * (1.0 - 0.05 * i);
    }
    return shadeImage(
        kWidth, kHeight, [&](double x, double y) { return shadeWaves(ribbons, kCount, x, y); },
        scale);
}

}  // namespace picgen

// Noise, gradients and colour helpers shared by the picture drawings.
#include "procedural.h"

#include <algorithm>
#include <cmath>

namespace picgen {

// Each call moves the state on by one fixed odd step and scrambles a copy of it, so adding,
// dropping or reordering draws changes every later value taken from the same generator.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Top 53 bits give an exact double in [0, 1).
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The edges may be given in falling order: with 0.6 and 0.25, x = 0.6 gives 0 and x = 0.25 gives
// 1. Equal edges would divide by zero.
double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

Rgb scaled(const Rgb& c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

Rgb added(const Rgb& a, const Rgb& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

// Channels may stray outside [0, 1] until here, as grain and brightening push them; clamping comes
// before rounding so none spills into its neighbour.
QRgb toQRgb(const Rgb& c) {
    auto channel = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 255.0)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

namespace {

// Integer hash mapping a lattice point to [0, 1].
double latticeValue(int x, int y, std::uint32_t seed) {
    // Casting to unsigned makes negative coordinates and overflow wrap in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393U +
                      static_cast<std::uint32_t>(y) * 668265263U + seed * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFFU) / static_cast<double>(0xFFFFFFU);
}

// Slope and curvature are zero at t = 0 and 1, so neighbouring cells join without visible creases.
double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // Floor, not truncation, keeps cells even below zero: x = -0.3 lies in cell -1 at offset 0.7.
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = mix(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), tx);
    const double bottom =
        mix(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), tx);
    return mix(top, bottom, ty);
}

double fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; zero octaves would give 0 / 0.
    return sum / total;
}

double periodicNoise(double x, int period, std::uint32_t seed) {
    const double fx = std::floor(x);
    // The remainder of a negative number is negative, hence the second wrap: -1 with period 14
    // becomes 13, whose right neighbour is 0.
    const int i0 = ((static_cast<int>(fx) % period) + period) % period;
    const int i1 = (i0 + 1) % period;
    return mix(latticeValue(i0, 0, seed), latticeValue(i1, 0, seed), fade(x - fx));
}

}  // namespace picgen

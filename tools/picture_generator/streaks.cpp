// Bright blue light streaks bursting out of a dark centre.

#include <cmath>
#include <numbers>

#include "pictures.h"
#include "procedural.h"

namespace picgen {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Burst centre, inside the usually visible top-left area, behind the middle buttons.
constexpr double kCentreX = 300.0;
constexpr double kCentreY = 240.0;
// The window's texts run across the top, down to y = 137, the red heading on the right: the
// streaks die out in a night sky there and reach full light only below it.
constexpr double kNightEnd = 100.0;
constexpr double kBurstStart = 215.0;
constexpr double kNightLight = 0.15;

// Angular streak pattern: a few octaves of wrapped noise, sharpened so that
// only the ridges light up.
double streakPattern(double turns, double radius) {
    double fine = periodicNoise(turns * 180.0, 180, 11U);
    double medium = periodicNoise(turns * 64.0 + 0.002 * radius, 64, 23U);
    double coarse = periodicNoise(turns * 14.0, 14, 37U);
    const double ridges = std::pow(fine, 6.0) * 0.9 + std::pow(medium, 4.0) * 0.7;
    return ridges * (0.45 + 0.75 * coarse);
}

Rgb shadeStreaks(double x, double y) {
    const double dx = x - kCentreX;
    const double dy = y - kCentreY;
    const double radius = std::sqrt(dx * dx + dy * dy);
    const double turns = std::atan2(dy, dx) / (2.0 * std::numbers::pi) + 0.5;

    // Streaks start a little away from the centre, peak, then fade into the night.
    const double rise = smoothstep(18.0, 110.0, radius);
    const double fall = std::exp(-radius / 330.0);
    const double streak = streakPattern(turns, radius) * rise * fall * 2.6;

    // Soft blue halo around the dark core ties the streaks together.
    const double halo = smoothstep(20.0, 90.0, radius) * std::exp(-radius / 160.0) * 0.35;

    const double sky = mix(kNightLight, 1.0, smoothstep(kNightEnd, kBurstStart, y));

    const Rgb night{0.0, 0.01, 0.05};
    const Rgb blue{0.10, 0.38, 1.0};
    const Rgb white{0.85, 0.95, 1.0};
    Rgb colour = added(night, scaled(blue, (halo + streak) * sky));
    // The brightest parts of a streak burn towards white.
    colour = mix(colour, white, clamp01((streak * sky - 0.55) * 1.2));
    const double grain = (valueNoise(x * 0.8, y * 0.8, 5U) - 0.5) * 0.015;
    return added(colour, Rgb{grain, grain, grain * 2.0});
}

}  // namespace

QImage drawMathStreaks(int scale) {
    return shadeImage(kWidth, kHeight, shadeStreaks, scale);
}

}  // namespace picgen

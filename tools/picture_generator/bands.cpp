// Vertical bands of blue, cyan and violet light blending softly into each other.

#include <cmath>

#include "pictures.h"
#include "procedural.h"

namespace picgen {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kBandWidth = 92.0;
// Share of their light the bands keep in the dark top part, and where that part ends.
constexpr double kDeepLight = 0.5;
constexpr double kDeepEnd = 118.0;
constexpr double kLitStart = 190.0;

const Rgb kBandColours[] = {
    {0.16, 0.36, 0.95},  // blue
    {0.20, 0.85, 0.95},  // cyan
    {0.56, 0.30, 0.92},  // violet
    {0.12, 0.55, 1.00},  // bright blue
    {0.35, 0.92, 0.90},  // pale cyan
    {0.70, 0.42, 0.98},  // light violet
};
constexpr int kBandCount = sizeof(kBandColours) / sizeof(kBandColours[0]);

Rgb shadeBands(double x, double y) {
    // A slow, gentle sway keeps the band edges from looking ruled.
    const double sway = 5.0 * std::sin(y * 0.008 + x * 0.003) + 3.0 * std::sin(y * 0.017 + 1.3);
    const double position = (x + sway) / kBandWidth;
    const double within = position - std::floor(position);
    // Colours are pure at the middle of each band and blend across its edges.
    const double shifted = position - 0.5;
    const int index = static_cast<int>(std::floor(shifted));
    const Rgb& here = kBandColours[((index % kBandCount) + kBandCount) % kBandCount];
    const Rgb& next = kBandColours[(((index + 1) % kBandCount) + kBandCount) % kBandCount];
    Rgb colour = mix(here, next, smoothstep(0.0, 1.0, shifted - index));

    // The bands rise out of the deep: dark across the top, where the white legend stands
    // (down to y = 121), and in full light only below it.
    const double risen = smoothstep(kDeepEnd, kLitStart, y);

    // A soft shaft of light runs down the middle of each band, pale only where it is lit.
    const double offset = (within - 0.5) / 0.22;
    const double shaft = std::exp(-offset * offset);
    colour = mix(colour, Rgb{0.90, 0.97, 1.0}, 0.30 * shaft * risen);
    colour = scaled(colour, 0.86 + 0.14 * shaft);

    // Slightly darker again towards the bottom, with a faint shimmer along each shaft.
    const double shimmer = 0.95 + 0.05 * fbm(x * 0.03, y * 0.003, 3, 53U);
    const double vertical = mix(kDeepLight, 1.0, risen) - 0.12 * smoothstep(kLitStart, kHeight, y);
    return scaled(colour, shimmer * vertical);
}

}  // namespace

QImage drawChimieBands(int scale) {
    return shadeImage(kWidth, kHeight, shadeBands, scale);
}

}  // namespace picgen

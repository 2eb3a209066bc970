// Noise, gradients and colour helpers shared by the picture drawings.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

// Small deterministic helpers shared by the procedural pictures. Everything here
// is seeded explicitly so every run produces the same pixels.
namespace picgen {

// SplitMix64: tiny, fast and identical on every platform (unlike std distributions).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint64_t state_;
};

double clamp01(double v);
double smoothstep(double edge0, double edge1, double x);
double mix(double a, double b, double t);

// Linear RGB triple in [0, 1], converted to a QRgb only when written.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb scaled(const Rgb& c, double k);
Rgb added(const Rgb& a, const Rgb& b);
QRgb toQRgb(const Rgb& c);

// 2D value noise in [0, 1] with smooth interpolation, keyed by a seed.
double valueNoise(double x, double y, std::uint32_t seed);
// Fractal sum of value noise octaves, normalised to [0, 1].
double fbm(double x, double y, int octaves, std::uint32_t seed);
// 1D value noise that wraps around every `period` units, for angular patterns.
double periodicNoise(double x, int period, std::uint32_t seed);

// Fills an RGB32 image of `width` x `height` design pixels, `scale` image pixels to each,
// by calling `shade(x, y)` in design coordinates at the centre of every image pixel.
template <typename Shader>
QImage shadeImage(int width, int height, Shader shade, int scale = 1) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = toQRgb(shade((x + 0.5) / scale, (y + 0.5) / scale));
        }
    }
    return image;
}

}  // namespace picgen

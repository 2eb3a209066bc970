// Photograph-like oblique view of the lunar surface: noisy grey terrain covered
// with craters, lit by a low sun from the left, under a thin band of black starry sky.
// The window's blue introduction stands across the top (y = 16 to 89), so the limb runs
// just above it and the far plains under the text are bright and smooth.

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures.h"
#include "procedural.h"

namespace picgen {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The scene is laid out in the 800 x 600 design grid; a raster of `scale` pixels per
// design pixel samples it more finely, for high-density screens.
struct Raster {
    int scale;
    int width() const { return kWidth * scale; }
    int height() const { return kHeight * scale; }
    // Design coordinate of the centre of raster pixel `i`.
    double design(int i) const { return (i + 0.5) / scale; }
};

// Perspective of a flat plain seen from above at a grazing angle: screen row y
// maps to ground distance z = kDepthScale / (y - kHorizonY + kLimbOffset).
constexpr double kHorizonY = 10.0;
constexpr double kLimbOffset = 60.0;
constexpr double kDepthScale = 60000.0;
constexpr double kFocal = 826.0;
constexpr double kCentreX = 400.0;

// Sun low on the left: height lost per ground unit travelled away from it.
constexpr double kSunSlope = 0.30;

// The far plains, down to kCalmEnd, show little relief and no shadow, and take more light;
// the full crater field shows from kDetailStart on.
constexpr double kCalmEnd = 92.0;
constexpr double kDetailStart = 150.0;
constexpr double kFarExposure = 1.45;
constexpr double kNearExposure = 0.75;

// 1 on the calm far plains, 0 on the detailed ground nearer the viewer.
double calm(double y) {
    return 1.0 - smoothstep(kCalmEnd, kDetailStart, y);
}

double groundDepth(double y) {
    return kDepthScale / (y - kHorizonY + kLimbOffset);
}
double screenRow(double z) {
    return kDepthScale / z + kHorizonY - kLimbOffset;
}
double groundAcross(double x, double z) {
    return (x - kCentreX) * z / kFocal;
}
double screenColumn(double u, double z) {
    return kCentreX + u * kFocal / z;
}

// Screen pixels per ground unit, across and along the view direction.
double pixelsAcross(double y) {
    return kFocal / groundDepth(y);
}
double pixelsAlong(double y) {
    const double d = y - kHorizonY + kLimbOffset;
    return d * d / kDepthScale;
}

// The limb of the Moon bows gently upwards in the middle, above the window's text.
double skyLine(double x) {
    const double t = (x - 430.0) / 480.0;
    return 7.0 + 7.0 * t * t;
}

struct Crater {
    double u, v, radius, depth, rim, peak;
};

// Height profile of one crater at distance `d` (in crater radii) from its centre.
double craterProfile(const Crater& c, double d) {
    if (d < 1.0) {
        const double bowl = c.rim + c.depth * (d * d - 1.0);
        const double floor = c.rim - 0.8 * c.depth;
        return std::max(bowl, floor) + c.peak * std::exp(-d * d / 0.02);
    }
    return c.rim * std::pow(d, -5.0);
}

// Terrain noise with octaves dropped once they are finer than a pixel, so the
// distant ground does not shimmer.
double terrainNoise(double u, double v, double footprint) {
    double height = 0.0;
    double amplitude = 0.9;
    double frequency = 0.035;
    for (int octave = 0; octave < 7; ++octave) {
        const double fadeOut = smoothstep(0.6, 0.25, frequency * footprint);
        const double n = valueNoise(u * frequency, v * frequency, 301U + octave * 17U) - 0.5;
        height += amplitude * fadeOut * n;
        amplitude *= 0.5;
        frequency *= 2.1;
    }
    return height;
}

std::vector<Crater> scatterCraters(const Raster& raster) {
    Rng rng(0x300ACEULL);
    std::vector<Crater> craters;
    const double nearest = groundDepth(kHeight);
    const double farthest = groundDepth(0.0);
    for (int i = 0; i < 70000; ++i) {
        // Depth drawn so that craters are spread evenly over the ground area.
        const double s = rng.uniform();
        const double z =
            std::sqrt(nearest * nearest + s * (farthest * farthest - nearest * nearest));
        const double u = rng.range(-0.55, 0.55) * z;
        // Power law: many small craters, a few large ones.
        const double radius = 0.5 * std::pow(1.0 - rng.uniform() * 0.9995, -0.55);
        const double age = rng.range(0.25, 1.0);
        if (radius * pixelsAcross(screenRow(z)) * raster.scale < 1.2) {
            continue;
        }
        const double r = std::min(radius, 60.0);
        craters.push_back(
            {u, z, r, 0.38 * r * age, 0.08 * r * age, r > 12.0 ? 0.06 * r * age : 0.0});
    }
    return craters;
}

void addCrater(const Raster& raster, std::vector<double>& height, const Crater& c) {
    constexpr double kReach = 2.6;
    const int width = raster.width();
    const double zNear = std::max(c.v - kReach * c.radius, 1.0);
    const double zFar = c.v + kReach * c.radius;
    const int top = std::max(0, static_cast<int>(std::floor(screenRow(zFar) * raster.scale)));
    const int bottom =
        std::min(raster.height() - 1, static_cast<int>(std::ceil(screenRow(zNear) * raster.scale)));
    for (int y = top; y <= bottom; ++y) {
        const double z = groundDepth(raster.design(y));
        const double left = screenColumn(c.u - kReach * c.radius, z) * raster.scale;
        const double right = screenColumn(c.u + kReach * c.radius, z) * raster.scale;
        const int x0 = std::max(0, static_cast<int>(std::floor(left)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(right)));
        for (int x = x0; x <= x1; ++x) {
            const double du = groundAcross(raster.design(x), z) - c.u;
            const double dv = z - c.v;
            const double d = std::sqrt(du * du + dv * dv) / c.radius;
            if (d < kReach) {
                height[y * width + x] += craterProfile(c, d);
            }
        }
    }
}

std::vector<double> buildHeightField(const Raster& raster) {
    const int width = raster.width();
    std::vector<double> height(std::size_t(width) * raster.height());
    for (int y = 0; y < raster.height(); ++y) {
        const double row = raster.design(y);
        const double z = groundDepth(row);
        // Ground units covered by one raster pixel.
        const double footprint =
            1.0 / (std::min(pixelsAcross(row), pixelsAlong(row)) * raster.scale);
        for (int x = 0; x < width; ++x) {
            height[y * width + x] = terrainNoise(groundAcross(raster.design(x), z), z, footprint);
        }
    }
    for (const Crater& c : scatterCraters(raster)) {
        addCrater(raster, height, c);
    }
    return height;
}

// Marks pixels hidden from the low sun: walking each row away from the light,
// a point is shadowed if an earlier point, lowered along the sun ray, is higher.
std::vector<double> castShadows(const Raster& raster, const std::vector<double>& height) {
    const int width = raster.width();
    std::vector<double> lit(height.size(), 1.0);
    for (int y = 0; y < raster.height(); ++y) {
        const double drop = kSunSlope / (pixelsAcross(raster.design(y)) * raster.scale);
        double horizon = -1e9;
        for (int x = 0; x < width; ++x) {
            const double h = height[y * width + x];
            horizon -= drop;
            if (h < horizon) {
                // Soft edge so shadow borders are not jagged; none on the far plains.
                const double shadow = clamp01(1.0 - (horizon - h) * 4.0);
                lit[y * width + x] = mix(shadow, 1.0, calm(raster.design(y)));
            } else {
                horizon = h;
            }
        }
    }
    return lit;
}

Rgb shadeGround(const Raster& raster, const std::vector<double>& height,
                const std::vector<double>& lit, int x, int y) {
    const int width = raster.width();
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, width - 1);
        py = std::clamp(py, 0, raster.height() - 1);
        return height[py * width + px];
    };
    const double row = raster.design(y);
    const double far = calm(row);
    // Slopes in ground units; screen rows run towards the viewer. The far plains keep a
    // tenth of their relief.
    const double relief = 1.0 - 0.9 * far;
    const double slopeU =
        (at(x + 1, y) - at(x - 1, y)) * 0.5 * (pixelsAcross(row) * raster.scale) * relief;
    const double slopeV =
        -(at(x, y + 1) - at(x, y - 1)) * 0.5 * (pixelsAlong(row) * raster.scale) * relief;
    const double nx = -slopeU;
    const double ny = -slopeV;
    const double nz = 1.0;
    const double nLength = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Direction towards the sun: left, slightly behind the viewer, low in the sky.
    const double lx = -0.94, ly = -0.08, lz = 0.30;
    const double lambert = std::max(0.0, (nx * lx + ny * ly + nz * lz) / nLength);

    const double z = groundDepth(row);
    const double u = groundAcross(raster.design(x), z);
    // Dark lava plains and brighter highlands; the far plains are nearly all highland.
    const double maria =
        smoothstep(0.45, 0.62, fbm(u * 0.004 + 3.0, z * 0.004, 3, 77U)) * (1.0 - 0.85 * far);
    const double albedo = 0.62 - 0.18 * maria + 0.04 * (fbm(u * 0.05, z * 0.05, 3, 91U) - 0.5);
    const double exposure = mix(kNearExposure, kFarExposure, far);
    const double light = albedo * lit[y * width + x] * lambert / lz * exposure + 0.02;
    return Rgb{light * 1.0, light * 0.985, light * 0.96};
}

Rgb shadeSky(Rng& rng) {
    // Most of the sky is black; a few faint stars are scattered through it.
    const double r = rng.uniform();
    if (r > 0.9965) {
        const double b = rng.range(0.35, 0.9);
        return Rgb{b, b, b * 1.05};
    }
    return Rgb{0.0, 0.0, 0.0};
}

// One sky sample per design pixel, so the stars stand at the same places at every scale.
std::vector<Rgb> scatterStars() {
    Rng starRng(0x57A125ULL);
    std::vector<Rgb> sky(kWidth * kHeight);
    for (Rgb& sample : sky) {
        sample = shadeSky(starRng);
    }
    return sky;
}

}  // namespace

QImage drawPhysiqueMoon(int scale) {
    const Raster raster{scale};
    const std::vector<double> height = buildHeightField(raster);
    const std::vector<double> lit = castShadows(raster, height);
    const std::vector<Rgb> stars = scatterStars();
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const double edge = (y + 0.5) - skyLine(raster.design(x)) * scale;
            const Rgb& sky = stars[(y / scale) * kWidth + x / scale];
            if (edge < -1.0) {
                line[x] = toQRgb(sky);
                continue;
            }
            // One-pixel blend keeps the limb smooth.
            const Rgb ground = shadeGround(raster, height, lit, x, y);
            line[x] = toQRgb(mix(sky, ground, clamp01((edge + 1.0) * 0.5)));
        }
    }
    return image;
}

}  // namespace picgen

// Checks the drawn pictures: the icon at every size, and the backgrounds at double resolution.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "pictures.h"

namespace {

// Pixel of the icon under a point of the face's 100 x 100 design grid.
QRgb iconPixel(const QImage& icon, double designX, double designY) {
    const int x = static_cast<int>(designX * icon.width() / 100.0);
    const int y = static_cast<int>(designY * icon.height() / 100.0);
    return icon.pixel(x, y);
}

class IconSize : public testing::TestWithParam<int> {};

TEST_P(IconSize, ShowsTheSameCrispFace) {
    const int size = GetParam();
    const QImage icon = picgen::drawIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    if (size <= 32) {
        EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
        EXPECT_EQ(icon.colorCount(), 16);
    }
    // Exact colours inside each feature: no blur from scaling at any size.
    EXPECT_EQ(iconPixel(icon, 1, 1), qRgba(0, 0, 0, 0)) << "corner";
    EXPECT_EQ(iconPixel(icon, 50, 48), qRgb(255, 230, 40)) << "face";
    EXPECT_EQ(iconPixel(icon, 35, 36), qRgb(0, 0, 0)) << "left eye";
    EXPECT_EQ(iconPixel(icon, 65, 36), qRgb(0, 0, 0)) << "right eye";
    EXPECT_EQ(iconPixel(icon, 50, 68), qRgb(220, 20, 20)) << "mouth";
    EXPECT_EQ(iconPixel(icon, 50, 95), qRgb(0, 0, 0)) << "outline";
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconSize, testing::Values(16, 32, 48, 64, 128, 256));

struct BackgroundCase {
    const char* name;
    QImage (*draw)(int scale);
    double tolerance;  // levels of 255
};

class DoubleResolution : public testing::TestWithParam<BackgroundCase> {};

// Average difference of one colour channel, in levels of 255, between the normal picture
// and the double one reduced by averaging each 2 x 2 block.
double meanDifference(const QImage& normal, const QImage& doubled) {
    long long total = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb a = normal.pixel(x, y);
            const QRgb block[] = {doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                                  doubled.pixel(2 * x, 2 * y + 1),
                                  doubled.pixel(2 * x + 1, 2 * y + 1)};
            int r = 0, g = 0, b = 0;
            for (const QRgb c : block) {
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            total += std::abs(4 * qRed(a) - r) + std::abs(4 * qGreen(a) - g) +
                     std::abs(4 * qBlue(a) - b);
        }
    }
    return total / (12.0 * normal.width() * normal.height());
}

TEST_P(DoubleResolution, DrawsTheSameSceneWithFourTimesThePixels) {
    const QImage normal = GetParam().draw(1);
    const QImage doubled = GetParam().draw(2);
    ASSERT_EQ(doubled.size(), normal.size() * 2);
    const double difference = meanDifference(normal, doubled);
    RecordProperty("difference", std::to_string(difference));
    EXPECT_LT(difference, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, DoubleResolution,
                         testing::Values(BackgroundCase{"waves", picgen::drawIndexWaves, 1.0},
                                         BackgroundCase{"streaks", picgen::drawMathStreaks, 1.0},
                                         // Craters and terrain too fine for the normal
                                         // picture appear at double resolution.
                                         BackgroundCase{"moon", picgen::drawPhysiqueMoon, 7.0},
                                         BackgroundCase{"bands", picgen::drawChimieBands, 1.0},
                                         BackgroundCase{"portrait", picgen::drawZakoPortrait, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

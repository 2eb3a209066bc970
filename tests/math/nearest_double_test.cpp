// Exact rationals rounded to the nearest double, ties to even, never to an infinity.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <vector>

#include "core/failure.h"
#include "math/exact/nearest_double.h"

namespace kalimbra {
namespace {

mpq_class powerOfTwo(long exponent) {
    mpq_class result{1};
    if (exponent >= 0)
        mpq_mul_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return result;
}

struct RoundingCase {
    const char* name;
    mpq_class value;
    double expected;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const RoundingCase& c, std::ostream* out) {
    *out << c.name;
}

class NearestDouble : public testing::TestWithParam<RoundingCase> {};

TEST_P(NearestDouble, IsCorrectlyRounded) {
    const double rounded = nearestDouble(GetParam().value);
    EXPECT_EQ(rounded, GetParam().expected);
    EXPECT_EQ(std::signbit(rounded), std::signbit(GetParam().expected));
}

// IEEE division of two exact doubles is itself correctly rounded, so it is the reference.
INSTANTIATE_TEST_SUITE_P(
    Values, NearestDouble,
    testing::Values(
        RoundingCase{"Zero", mpq_class{0}, 0.0},
        RoundingCase{"OneThird", mpq_class{1, 3}, 1.0 / 3.0},
        RoundingCase{"MinusTwoThirds", mpq_class{-2, 3}, -2.0 / 3.0},
        // Above the exact values, so truncating (as GMP's own conversion does) falls short.
        RoundingCase{"OneTenth", mpq_class{1, 10}, 0.1},
        RoundingCase{"FiveSevenths", mpq_class{5, 7}, 5.0 / 7.0},
        RoundingCase{"TieGoesToEvenBelow", powerOfTwo(53) + 1, 9007199254740992.0},
        RoundingCase{"TieGoesToEvenAbove", powerOfTwo(53) + 3, 9007199254740996.0},
        RoundingCase{"JustAboveTieGoesUp", powerOfTwo(53) + 1 + powerOfTwo(-60),
                     9007199254740994.0},
        RoundingCase{"LargestDouble", mpq_class{DBL_MAX}, DBL_MAX},
        RoundingCase{"SmallestNormal", powerOfTwo(-1022), DBL_MIN},
        RoundingCase{"SmallestSubnormal", powerOfTwo(-1074), std::ldexp(1.0, -1074)},
        RoundingCase{"HalfSmallestSubnormalTiesToZero", powerOfTwo(-1075), 0.0},
        RoundingCase{"ThreeHalvesSmallestSubnormalTiesUp", 3 * powerOfTwo(-1075),
                     std::ldexp(1.0, -1073)},
        RoundingCase{"NegativeSubnormal", mpq_class{-5} * powerOfTwo(-1074),
                     -std::ldexp(5.0, -1074)},
        RoundingCase{"FarBelowEveryDouble", powerOfTwo(-5000), 0.0}),
    [](const auto& info) { return info.param.name; });

TEST(NearestDouble, BeyondTheLargestDoubleIsOverflow) {
    // The last one lies halfway between the largest double and 2^1024, and ties go up there.
    const std::vector<mpq_class> beyond{powerOfTwo(1024), -powerOfTwo(5000),
                                        mpq_class{DBL_MAX} + powerOfTwo(970)};
    for (const mpq_class& value : beyond) {
        try {
            nearestDouble(value);
            ADD_FAILURE() << value.get_str();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind, FailureKind::Overflow);
        }
    }
}

TEST(NearestDouble, JustBelowHalfwayAboveTheLargestDoubleStays) {
    EXPECT_EQ(nearestDouble(mpq_class{DBL_MAX} + powerOfTwo(970) - powerOfTwo(900)), DBL_MAX);
}

}  // namespace
}  // namespace kalimbra

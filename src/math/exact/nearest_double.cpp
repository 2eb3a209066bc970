// Correctly rounded rational to double: a 53-bit whole quotient, rounded half to even.
#include "math/exact/nearest_double.h"

#include <cmath>

#include "core/failure.h"

namespace kalimbra {
namespace {

constexpr long SIGNIFICAND_BITS = 53;
constexpr long SMALLEST_NORMAL_EXPONENT = -1022;
constexpr long LARGEST_EXPONENT = 1023;
// Below the normal range every double is a whole multiple of 2^-1074.
constexpr long SUBNORMAL_SHIFT = 1074;

long bitLength(const mpz_class& number) {
    return static_cast<long>(mpz_sizeinbase(number.get_mpz_t(), 2));
}

// numerator * 2^shift / denominator as a whole quotient and what remains of the division.
struct ScaledQuotient {
    mpz_class quotient, remainder, divisor;
};

ScaledQuotient divideScaled(const mpz_class& numerator, const mpz_class& denominator, long shift) {
    mpz_class dividend = numerator;
    ScaledQuotient result{{}, {}, denominator};
    if (shift >= 0)
        dividend <<= static_cast<mp_bitcnt_t>(shift);
    else
        result.divisor <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_tdiv_qr(result.quotient.get_mpz_t(), result.remainder.get_mpz_t(), dividend.get_mpz_t(),
                result.divisor.get_mpz_t());
    return result;
}

}  // namespace

double nearestDouble(const mpq_class& value) {
    if (sgn(value) == 0) return 0.0;
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();

    // The quotient lies within a factor of two of 2^(length difference); this shift puts
    // its whole part in [2^52, 2^54), one step more in [2^52, 2^53).
    long shift = SIGNIFICAND_BITS - (bitLength(numerator) - bitLength(denominator));
    if (bitLength(divideScaled(numerator, denominator, shift).quotient) > SIGNIFICAND_BITS) --shift;
    const long leadingExponent = SIGNIFICAND_BITS - 1 - shift;
    if (leadingExponent > LARGEST_EXPONENT) throw Failure{FailureKind::Overflow};
    if (leadingExponent < SMALLEST_NORMAL_EXPONENT) shift = SUBNORMAL_SHIFT;

    ScaledQuotient scaled = divideScaled(numerator, denominator, shift);
    const int half = cmp(mpz_class{scaled.remainder * 2}, scaled.divisor);
    if (half > 0 || (half == 0 && mpz_odd_p(scaled.quotient.get_mpz_t()))) ++scaled.quotient;

    // At most 2^53, so the conversion is exact; rounding up may still pass the largest double.
    const double magnitude = std::ldexp(scaled.quotient.get_d(), static_cast<int>(-shift));
    if (!std::isfinite(magnitude)) throw Failure{FailureKind::Overflow};
    return sgn(value) < 0 ? -magnitude : magnitude;
}

}  // namespace kalimbra

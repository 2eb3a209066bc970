// Exact reading of a written decimal: digits, separator, exponent, turned into a rational.
#include "math/exact/exact_decimal.h"

#include "core/conversions.h"
#include "core/failure.h"
#include "core/written_number.h"

namespace kalimbra {
namespace {

// Beyond this a tiny number's power of ten grows too costly to hold exactly.
constexpr long long SMALLEST_EXACT_EXPONENT = -10000;

mpz_class powerOfTen(long long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

}  // namespace

mpq_class readExactNumber(std::string_view text, const NumberFormat& format) {
    readNumber(text, format);  // a number beyond the double range fails as it does there
    const WrittenNumber parts = parseWrittenNumber(text, format);
    if (parts.isZero()) return 0;
    // Rather than a wrong exact answer, a number too small to hold ends the calculation.
    if (parts.leadingExponent() < SMALLEST_EXACT_EXPONENT) throw Failure{FailureKind::Overflow};

    const long long scale = parts.exponent - static_cast<long long>(parts.fractionDigits());
    mpq_class value{mpz_class{parts.digits, 10}};
    if (scale >= 0)
        value *= powerOfTen(scale);
    else
        value /= powerOfTen(-scale);
    value.canonicalize();
    return parts.negative ? mpq_class{-value} : value;
}

}  // namespace kalimbra

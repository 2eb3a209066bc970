// Deciding whether a decimal answer needs its exact fraction, and writing that fraction.
#include "math/exact/fraction_beside.h"

#include "math/exact/exact_decimal.h"

namespace kalimbra {
namespace {

// Six digits at most: a longer fraction is no easier to read than the decimal.
constexpr unsigned long FRACTION_DIGIT_LIMIT = 1'000'000;

bool fitsSixDigits(const mpz_class& number) {
    // Compared rather than counted: mpz_sizeinbase may say one digit too many in base 10.
    return mpz_cmpabs_ui(number.get_mpz_t(), FRACTION_DIGIT_LIMIT) < 0;
}

}  // namespace

std::optional<std::string> fractionBeside(const mpq_class& value, std::string_view shown,
                                          const NumberFormat& format) {
    mpq_class reduced = value;
    reduced.canonicalize();
    const mpz_class& numerator = reduced.get_num();
    const mpz_class& denominator = reduced.get_den();
    if (denominator == 1) return std::nullopt;
    if (!fitsSixDigits(numerator) || !fitsSixDigits(denominator)) return std::nullopt;
    // Exponent forms such as 1,52587890625E-05 are read exactly too.
    if (readExactNumber(shown, format) == reduced) return std::nullopt;
    return numerator.get_str() + '/' + denominator.get_str();
}

}  // namespace kalimbra

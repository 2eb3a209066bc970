// Numerator and denominator as decimal digits, after bringing the fraction to lowest terms.
#include "math/exact/rational_text.h"

namespace kalimbra {

Rational rationalOf(const mpq_class& value) {
    mpq_class reduced{value};
    reduced.canonicalize();
    return {reduced.get_num().get_str(10), reduced.get_den().get_str(10)};
}

Rational fractionOf(std::int64_t numerator, std::int64_t denominator) {
    return rationalOf(mpq_class{mpz_class{numerator}, mpz_class{denominator}});
}

}  // namespace kalimbra

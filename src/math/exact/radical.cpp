// A root that comes out whole or fractional is no root at all: coefficient 0 and radicand 1.
#include "math/exact/radical.h"

#include "math/exact/rational_text.h"

namespace kalimbra {

Radical radicalOf(const mpq_class& rational, const mpq_class& factor, const SquareRoot& root) {
    const mpq_class coefficient = factor * root.coefficient;
    if (root.radicand == 1 || sgn(coefficient) == 0)
        return Radical::of(rationalOf(rational + coefficient));
    return Radical{rationalOf(rational), rationalOf(coefficient), root.radicand.get_str(10)};
}

std::optional<Radical> radicalOf(const mpq_class& rational, const mpq_class& factor,
                                 const mpq_class& value) {
    const std::optional<SquareRoot> root = squareRootOf(value);
    if (!root) return std::nullopt;
    return radicalOf(rational, factor, *root);
}

std::optional<Radical> rootOfWhole(std::int64_t value) {
    return radicalOf(0, 1, mpq_class{mpz_class{value}});
}

}  // namespace kalimbra

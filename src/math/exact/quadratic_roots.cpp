// Both roots share the rational part −b/(2a); only the sign before the root differs.
#include "math/exact/quadratic_roots.h"

#include <optional>

#include "math/exact/exact_reading.h"
#include "math/exact/radical.h"
#include "math/exact/rational_text.h"
#include "math/exact/square_root.h"

namespace kalimbra {

// Solves quadratics on exact rationals, giving each root as a rational plus a multiple of a square
// root. The two entry points read typed decimals and give an empty result if one has no exact
// value; otherwise exactQuadratic computes the discriminant and hands it on to
// exactQuadraticRoots.
mpq_class discriminantOf(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    return b * b - 4 * a * c;
}

std::vector<ExactComplex> exactQuadraticRoots(const mpq_class& a, const mpq_class& b,
                                              const mpq_class& discriminant) {
    const bool real = sgn(discriminant) >= 0;
    // Negating an mpq_class gives a GMP expression, not an mpq_class, so both branches are
    // converted to share one type.
    const std::optional<SquareRoot> root =
        squareRootOf(real ? mpq_class{discriminant} : mpq_class{-discriminant});
    if (!root) return {};
    const mpq_class twiceA = 2 * a;
    const mpq_class center = -b / twiceA;
    const mpq_class step = 1 / twiceA;
    if (real) {
        const Radical none = Radical::of({});
        // X² - 3X + 2 has center 3/2, step 1/2 and root 1: 1, then 2. A negative a makes the step
        // negative, so the larger root comes first.
        return {{radicalOf(center, -step, *root), none}, {radicalOf(center, step, *root), none}};
    }
    const Radical realPart = Radical::of(rationalOf(center));
    return {{realPart, radicalOf(0, step, *root)}, {realPart, radicalOf(0, -step, *root)}};
}

namespace {

ExactQuadratic exactQuadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    const mpq_class discriminant = discriminantOf(a, b, c);
    ExactQuadratic exact{rationalOf(discriminant), {}};
    // The roots divide by 2a, so a = 0 keeps its discriminant but gets no roots.
    if (sgn(a) != 0) exact.roots = exactQuadraticRoots(a, b, discriminant);
    return exact;
}

}  // namespace

ExactQuadratic exactQuadraticOf(std::string_view a, std::string_view b, std::string_view c,
                                const NumberFormat& format) {
    const auto exactA = exactValueOf(a, format);
    const auto exactB = exactValueOf(b, format);
    const auto exactC = exactValueOf(c, format);
    if (!exactA || !exactB || !exactC) return {};
    return exactQuadratic(*exactA, *exactB, *exactC);
}

ExactQuadratic exactSumProductOf(std::string_view sum, std::string_view product,
                                 const NumberFormat& format) {
    const auto exactSum = exactValueOf(sum, format);
    const auto exactProduct = exactValueOf(product, format);
    if (!exactSum || !exactProduct) return {};
    // S = 5 and P = 6 give X² - 5X + 6, discriminant 1, roots 2 and 3.
    return exactQuadratic(1, -*exactSum, *exactProduct);
}

}  // namespace kalimbra

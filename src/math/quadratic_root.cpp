// −b ± √Δ loses the root's digits when √Δ is close to |b|: their difference keeps only what
// was left after the leading digits cancelled. The product of the roots is exact in the
// coefficients, so the small root is rewritten from the large one's numerator, which adds two
// numbers of the same sign and loses nothing.
#include "math/quadratic_root.h"

#include <cmath>

#include "core/conversions.h"

namespace kalimbra {

Value quadraticRoot(const Evaluator& calc, const Formula& usual, const Formula& numerator,
                    const Value& linear, const Formula& conjugate) {
    const Value root = calc(usual);
    // Only a clear cancellation is rewritten: elsewhere the usual formula is already accurate
    // and its answer is kept to the last digit.
    const double left = std::abs(toNumber(calc(numerator), calc.format()));
    if (!(left < std::abs(toNumber(linear, calc.format())) / 100)) return root;
    return calc(conjugate);
}

}  // namespace kalimbra

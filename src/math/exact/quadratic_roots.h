// The two roots of a quadratic with exact rational coefficients.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// b² − 4ac.
mpq_class discriminantOf(const mpq_class& a, const mpq_class& b, const mpq_class& c);

/// The roots of aX² + bX + c = 0 (a ≠ 0) given its discriminant, in the solvers' order:
/// (−b − √Δ)/(2a) then (−b + √Δ)/(2a) when Δ ≥ 0, else −b/(2a) + i·√(−Δ)/(2a) then its
/// conjugate. Empty when √|Δ| cannot be written exactly (see squareRootOf).
std::vector<ExactComplex> exactQuadraticRoots(const mpq_class& a, const mpq_class& b,
                                              const mpq_class& discriminant);

/// A quadratic's discriminant and roots, exactly.
struct ExactQuadratic {
    std::optional<Rational> discriminant;
    std::vector<ExactComplex> roots;  ///< as exactQuadraticRoots gives them
};

/// aX² + bX + c = 0 from the decimals typed for a, b and c: nothing where one of them does not
/// read exactly, no roots where a is 0.
ExactQuadratic exactQuadraticOf(std::string_view a, std::string_view b, std::string_view c,
                                const NumberFormat& format);
/// X² − SX + P = 0 from the decimals typed for S and P.
ExactQuadratic exactSumProductOf(std::string_view sum, std::string_view product,
                                 const NumberFormat& format);

}  // namespace kalimbra

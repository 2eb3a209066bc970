// The roots of a quadratic from its discriminant, shared by the second degree and by sum and
// product.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"
#include "working/kind_workings.h"

namespace kalimbra {

/// How a calculation names what it solves for.
struct QuadraticNames {
    std::string_view first;               ///< "x₁": the root with √Δ subtracted
    std::string_view second;              ///< "x₂"
    std::string_view single;              ///< "x₀": the double root
    std::string_view firstComplex;        ///< "z₁": the root with i√(−Δ) added
    std::string_view secondComplex;       ///< "z₂"
    std::string_view shownFirst;          ///< "X1": the name in the calculation's message
    std::string_view shownSecond;         ///< "X2"
    std::string_view shownFirstComplex;   ///< "Z1"
    std::string_view shownSecondComplex;  ///< "Z2"
    std::string_view minusB;              ///< "−b": the numerator's rational part in the formula
    std::string_view twiceA;              ///< "(2a)": its denominator
    std::string_view sum;                 ///< "−b/a": what the two roots add up to
    std::string_view product;             ///< "c/a": what they multiply to
    /// Whether the roots end as a set of solutions ("S = {…}") rather than as two numbers found.
    bool asSolutionSet;
};

/// What the two roots must add up to and multiply to, for the check that ends the working.
struct QuadraticCheck {
    mpq_class sum;
    mpq_class product;
    /// Whether a coefficient was typed with decimals: then a root or a number that is a short
    /// decimal is written as one ("0,3" rather than "3/10").
    bool decimals = false;
};

/// From the sign of Δ to the roots, exact and decimal, each compared with what the calculation
/// showed, then the solutions and their sum and product checked, for aX² + bX + c = 0 of exact
/// coefficients a and b.
WorkingLines quadraticRootsWorking(const mpq_class& a, const mpq_class& b,
                                   const QuadraticRoots& roots, const QuadraticNames& names,
                                   const QuadraticCheck& check, const NumberFormat& format);

/// "1 − √2", "−1/2 + i√3/2", "2i": an exact complex number; with `decimals`, a real short
/// decimal as typed numbers are written ("0,3").
std::string complexText(const ExactComplex& value, bool decimals = false,
                        const NumberFormat& format = FRENCH_FORMAT);

/// "x − 1 + √2": the factor x − value, written as complexText writes it.
std::string factorOfRoot(const ExactComplex& value, bool decimals = false,
                         const NumberFormat& format = FRENCH_FORMAT);

}  // namespace kalimbra

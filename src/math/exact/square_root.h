// Square roots of rationals written with a square-free radicand: √(n/d) = (k/d)·√r.
#pragma once

#include <gmpxx.h>

#include <optional>

namespace kalimbra {

/// √value = coefficient × √radicand, the radicand a square-free whole number (1 when the root
/// is rational).
struct SquareRoot {
    mpq_class coefficient;
    mpz_class radicand;
};

/// The square root of a value of at least 0, with n·d = k²·r found by trial division by the
/// primes below a fixed bound. None when the value is negative, when n·d is too long to be worth
/// writing exactly, or when what is left after the trial division cannot be proved square-free.
std::optional<SquareRoot> squareRootOf(const mpq_class& value);

}  // namespace kalimbra

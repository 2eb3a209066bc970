// Trial division by small primes keeps the cost bounded whatever the length of the answers: what
// is left over is taken only when its square-freeness follows from its size or from being a
// perfect square.
#include "math/exact/square_root.h"

#include <cstddef>
#include <vector>

namespace kalimbra {
namespace {

constexpr unsigned long PRIME_BOUND = 100000;
// Roots of longer numbers would be no help to anyone reading them.
constexpr std::size_t LONGEST_DIGITS = 4000;

const std::vector<unsigned long>& primesBelowBound() {
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(PRIME_BOUND, false);
        std::vector<unsigned long> found;
        for (unsigned long n = 2; n < PRIME_BOUND; ++n) {
            if (composite[n]) continue;
            found.push_back(n);
            for (unsigned long multiple = n * n; multiple < PRIME_BOUND; multiple += n)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

// Without prime factors below the bound, a number below its cube has at most two prime factors:
// it is square-free unless it is the square of one prime.
bool provedSquareFree(const mpz_class& leftOver) {
    const mpz_class bound{PRIME_BOUND};
    return leftOver < bound * bound * bound;
}

}  // namespace

std::optional<SquareRoot> squareRootOf(const mpq_class& value) {
    if (sgn(value) < 0) return std::nullopt;
    if (sgn(value) == 0) return SquareRoot{0, 1};
    mpz_class leftOver = value.get_num() * value.get_den();
    if (mpz_sizeinbase(leftOver.get_mpz_t(), 10) > LONGEST_DIGITS) return std::nullopt;

    mpz_class outside{1};
    mpz_class radicand{1};
    for (const unsigned long prime : primesBelowBound()) {
        if (leftOver < mpz_class{prime} * prime) break;  // what is left is 1 or a prime
        if (!mpz_divisible_ui_p(leftOver.get_mpz_t(), prime)) continue;
        int exponent = 0;
        while (mpz_divisible_ui_p(leftOver.get_mpz_t(), prime)) {
            mpz_divexact_ui(leftOver.get_mpz_t(), leftOver.get_mpz_t(), prime);
            ++exponent;
        }
        for (int pair = 0; pair < exponent / 2; ++pair) outside *= prime;
        if (exponent % 2 == 1) radicand *= prime;
    }
    if (mpz_perfect_square_p(leftOver.get_mpz_t())) {
        outside *= sqrt(leftOver);
    } else if (provedSquareFree(leftOver)) {
        radicand *= leftOver;
    } else {
        return std::nullopt;
    }
    mpq_class coefficient{outside, value.get_den()};
    coefficient.canonicalize();
    return SquareRoot{coefficient, radicand};
}

}  // namespace kalimbra

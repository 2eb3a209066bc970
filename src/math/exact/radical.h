// Numbers of the form q + f·√v handed over as an outcome's Radical.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>

#include "core/outcome.h"
#include "math/exact/square_root.h"

namespace kalimbra {

/// rational + factor × root, the root folded into the rational part when it is rational.
Radical radicalOf(const mpq_class& rational, const mpq_class& factor, const SquareRoot& root);

/// rational + factor × √value, the root brought to a square-free radicand and folded into the
/// rational part when it is rational; none when squareRootOf cannot write √value.
std::optional<Radical> radicalOf(const mpq_class& rational, const mpq_class& factor,
                                 const mpq_class& value);

/// √value for a whole value of at least 0, as small as the squares of 16-bit numbers.
std::optional<Radical> rootOfWhole(std::int64_t value);

}  // namespace kalimbra

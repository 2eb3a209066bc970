// The reduced fraction shown beside a decimal answer that only approximates it.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace kalimbra {

/// "n/d" (reduced, sign on n) when `value` is not whole, n and d have at most six digits
/// each, and the decimal `shown` for it, read with `format`, is not exactly `value`.
/// Nothing otherwise: the decimal already says it all, or the fraction is too long to help.
std::optional<std::string> fractionBeside(const mpq_class& value, std::string_view shown,
                                          const NumberFormat& format);

}  // namespace kalimbra

// Checked 16-bit integer arithmetic: overflow fails, it never wraps.
#pragma once

#include <cstdint>

namespace kalimbra {

/// Each throws Failure{Overflow} when the exact result lies outside -32768..32767.
std::int16_t add16(std::int16_t a, std::int16_t b);
std::int16_t subtract16(std::int16_t a, std::int16_t b);
std::int16_t multiply16(std::int16_t a, std::int16_t b);
std::int16_t negate16(std::int16_t a);

}  // namespace kalimbra

// Checked 16-bit integer arithmetic.
#include "core/integer16.h"

#include <limits>

#include "core/failure.h"

namespace kalimbra {
namespace {

// Computes in 32 bits, where any sum, difference or product of two 16-bit numbers is exact, then
// narrows through one shared range check, so 32767 + 1 raises Overflow.
std::int16_t checked(std::int32_t exact) {
    if (exact < std::numeric_limits<std::int16_t>::min() ||
        exact > std::numeric_limits<std::int16_t>::max())
        throw Failure{FailureKind::Overflow};
    return static_cast<std::int16_t>(exact);
}

}  // namespace

std::int16_t add16(std::int16_t a, std::int16_t b) {
    return checked(std::int32_t{a} + b);
}
std::int16_t subtract16(std::int16_t a, std::int16_t b) {
    return checked(std::int32_t{a} - b);
}
std::int16_t multiply16(std::int16_t a, std::int16_t b) {
    return checked(std::int32_t{a} * b);
}
std::int16_t negate16(std::int16_t a) {
    // Only -32768 fails here, since 32768 has no 16-bit form.
    return checked(-std::int32_t{a});
}

}  // namespace kalimbra

// A failed exact reading only leaves the exact value out: the calculation reads on its own terms.
#include "math/exact/exact_reading.h"

#include "core/failure.h"
#include "math/exact/exact_decimal.h"
#include "math/exact/rational_text.h"

namespace kalimbra {
namespace {

Reading withExact(Reading reading, const NumberFormat& format) {
    if (const auto exact = exactValueOf(reading.typed, format)) reading.exact = rationalOf(*exact);
    return reading;
}

}  // namespace

std::optional<mpq_class> exactValueOf(std::string_view typed, const NumberFormat& format) {
    try {
        return readExactNumber(typed, format);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

Reading exactReadingOf(std::string typed, const NumberFormat& format) {
    return withExact(readingOf(std::move(typed), format), format);
}

Reading exactIntegerReadingOf(std::string typed, const NumberFormat& format) {
    return withExact(integerReadingOf(std::move(typed), format), format);
}

}  // namespace kalimbra

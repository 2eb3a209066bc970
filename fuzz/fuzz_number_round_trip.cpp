// readNumber(toText(x)) gives x rounded to 15 significant digits, for any finite double.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/conversions.h"
#include "core/failure.h"

namespace {

// x to 15 significant digits by the C library; the fuzzer never changes the C locale.
double roundedToFifteenDigits(double number, bool& overflows) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", number);
    errno = 0;
    const double rounded = std::strtod(text, nullptr);
    overflows = errno == ERANGE && std::isinf(rounded);
    return rounded;
}

void checkRoundTrip(double number, const kalimbra::NumberFormat& format) {
    bool overflows = false;
    const double expected = roundedToFifteenDigits(number, overflows);
    const std::string text = kalimbra::toText(number, format);
    try {
        const double read = kalimbra::readNumber(text, format);
        if (overflows || read != expected) std::abort();
    } catch (const kalimbra::Failure& failure) {
        // Only the largest doubles round up beyond the double range.
        if (!overflows || failure.kind != kalimbra::FailureKind::Overflow) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double number = 0;
    std::memcpy(&number, data, sizeof number);
    if (!std::isfinite(number)) return 0;
    checkRoundTrip(number, kalimbra::FRENCH_FORMAT);
    checkRoundTrip(number, kalimbra::ENGLISH_FORMAT);
    return 0;
}

// Arbitrary bytes through readNumber and readInteger16, in a comma and a full-stop format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/conversions.h"
#include "core/failure.h"

namespace {

using kalimbra::Failure;
using kalimbra::FailureKind;
using kalimbra::NumberFormat;

// A reading: the number, or the kind of failure; anything else thrown escapes as a crash.
struct Reading {
    std::optional<double> number;
    FailureKind failure{};
    bool operator==(const Reading& other) const {
        if (number.has_value() != other.number.has_value()) return false;
        return number ? *number == *other.number &&
                            std::signbit(*number) == std::signbit(*other.number)
                      : failure == other.failure;
    }
};

Reading read(std::string_view text, const NumberFormat& format) {
    try {
        return {kalimbra::readNumber(text, format), {}};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.kind};
    }
}

void check(bool condition) {
    if (!condition) std::abort();
}

void checkFormat(std::string_view text, const NumberFormat& format) {
    const Reading number = read(text, format);
    check(!number.number || std::isfinite(*number.number));
    check(number.number || number.failure == FailureKind::BadNumber ||
          number.failure == FailureKind::Overflow);
    // readInteger16 is readNumber followed by nearestInteger16, failures included.
    try {
        const std::int16_t whole = kalimbra::readInteger16(text, format);
        check(number.number && kalimbra::nearestInteger16(*number.number) == whole);
    } catch (const Failure& failure) {
        check(number.number ? failure.kind == FailureKind::Overflow
                            : failure.kind == number.failure);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFormat(text, kalimbra::FRENCH_FORMAT);
    checkFormat(text, kalimbra::ENGLISH_FORMAT);
    // A full stop is a separator in every format, so a text without a comma reads alike.
    if (text.find(',') == std::string_view::npos)
        check(read(text, kalimbra::FRENCH_FORMAT) == read(text, kalimbra::ENGLISH_FORMAT));
    return 0;
}

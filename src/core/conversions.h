// Conversions between typed texts, numbers and their text forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/value.h"

namespace kalimbra {

/// Reads a typed text as the nearest double. Throws Failure{BadNumber} for anything that is
/// not a number and Failure{Overflow} beyond the double range; underflow reads as zero.
double readNumber(std::string_view text, const NumberFormat& format);

/// readNumber, then the nearest whole number (halves to even), which must fit 16 bits.
std::int16_t readInteger16(std::string_view text, const NumberFormat& format);

/// The nearest whole number (halves to even); Failure{Overflow} outside -32768..32767.
std::int16_t nearestInteger16(double number);

/// The number text of a double: 15 significant digits, plain or exponent form.
std::string toText(double number, const NumberFormat& format);

/// The text form of any Value; never fails.
std::string toText(const Value& value, const NumberFormat& format);

/// The numeric reading of a Value: Empty is 0, Text goes through readNumber.
double toNumber(const Value& value, const NumberFormat& format);

}  // namespace kalimbra

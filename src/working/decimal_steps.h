// Decimals of a worked solution: answers read exactly, values worked out exactly (or with a
// square root, closely enough to round once), written as an exercise book writes them.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// A value worked out from decimals: exact, or within far less than its 15th digit.
struct WorkedValue {
    mpq_class value;
    bool exact = true;
};

/// The decimal written in `text` (the minus sign allowed); none where it is not a number or is
/// too far beyond the doubles to hold.
std::optional<mpq_class> decimalOf(std::string_view text, const NumberFormat& format);

/// The exact decimal of an answer: the one the calculation kept, else its text read exactly.
std::optional<mpq_class> typedDecimalOf(const Reading& reading, const NumberFormat& format);

/// The decimal a number the calculation worked with stands for: its 15-digit text.
mpq_class shownDecimalOf(double value, const NumberFormat& format);

/// √value for value ≥ 0: exact for the square of a rational, else rounded far below 15 digits.
WorkedValue rootOfDecimal(const mpq_class& value);

/// decimalText, except a whole number of more than 15 significant digits and up to 30 digits,
/// written in full rather than rounded ("75 077 334 226 792 621 842 867").
std::string bookText(const mpq_class& value, const NumberFormat& format);

/// "= 5" when bookText writes the value exactly, "≈ 7 353,98403115653" otherwise.
std::string equalsText(const WorkedValue& value, const NumberFormat& format);

/// A number the calculation showed, written as the working writes numbers.
std::string shownWritten(double shown, const NumberFormat& format);

/// One sentence when what the calculation showed for `name` differs from the exact value beyond
/// its last digit; none otherwise.
std::optional<std::string> shownDiffers(std::string_view name, double shown,
                                        const WorkedValue& exact, std::string_view unit,
                                        const NumberFormat& format);

/// "3 m/s", "3" without a unit.
std::string withUnit(std::string text, std::string_view unit);

/// « text » with the narrow no-break spaces inside.
std::string quoted(std::string_view text);

}  // namespace kalimbra

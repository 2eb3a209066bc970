// Reading a recorded calculation back: its answers, and the numbers of its messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "journal/calculation_record.h"

namespace kalimbra {

/// The answers of the record's questions when it asked exactly `prompts`, in that order;
/// none when it asked fewer (it stopped early), more, or others.
std::optional<std::vector<std::string>> answersTo(const CalculationRecord& record,
                                                  const std::vector<std::string>& prompts);

/// readNumber and readInteger16, with none where they fail.
std::optional<double> numberIn(std::string_view text, const NumberFormat& format);
std::optional<std::int16_t> integer16In(std::string_view text, const NumberFormat& format);

/// What follows `prefix` in `text`; none when `text` does not start with it.
std::optional<std::string_view> after(std::string_view text, std::string_view prefix);

}  // namespace kalimbra

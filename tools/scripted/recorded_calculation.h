// A calculation run on scripted answers, recorded as the journal keeps it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "journal/calculation_record.h"

namespace kalimbra {

/// The record of the catalogue's calculation `action` answered with `answers` in `format`,
/// dated `when`. An action the catalogue lacks is a programmer fault.
CalculationRecord recordedCalculation(std::string_view action, std::vector<std::string> answers,
                                      const NumberFormat& format,
                                      std::string when = "2024-12-13T14:05:09+01:00");

}  // namespace kalimbra

// Dates and times written in the user's regional formats.
#pragma once

#include <string>

#include "window/clock.h"

namespace kalimbra {

/// The user's regional date and time formats.
class DateTimeFormat {
  public:
    virtual ~DateTimeFormat() = default;
    /// The date in the short date format, such as 13/12/2024 in France.
    virtual std::string shortDate(const LocalDateTime& moment) const = 0;
    /// The time of day in the long time format without a time-zone name, such as 14:05:09.
    virtual std::string longTime(const LocalDateTime& moment) const = 0;
};

}  // namespace kalimbra

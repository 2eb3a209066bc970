// The wall clock, behind an interface so the program can be run at any date and time.
#pragma once

namespace kalimbra {

/// A reading of the local wall clock, to the second.
struct LocalDateTime {
    int year = 0;
    int month = 0;   ///< 1 to 12
    int day = 0;     ///< 1 to 31
    int hour = 0;    ///< 0 to 23
    int minute = 0;  ///< 0 to 59
    int second = 0;  ///< 0 to 59
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

/// The source of the current local date and time.
class Clock {
  public:
    virtual ~Clock() = default;
    /// Reads the clock; each call is a new reading.
    virtual LocalDateTime now() = 0;
};

}  // namespace kalimbra

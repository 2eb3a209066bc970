// What a window's load step may read: the clock and the user's date and time formats.
#pragma once

#include "window/clock.h"
#include "window/date_time_format.h"

namespace kalimbra {

struct LoadContext {
    Clock& clock;
    const DateTimeFormat& format;
};

}  // namespace kalimbra

// The author page's greeting, chosen by the hour of the day.
#pragma once

#include <optional>
#include <string_view>

#include "window/window_table.h"

namespace kalimbra {

/// A greeting and, for the small hours, the text colour that warns the reader.
struct Greeting {
    std::string_view text;
    std::optional<Rgb> colour;  ///< none: the designed colour stays
};

/// The greeting for an hour from 0 to 23.
Greeting greetingFor(int hour);

}  // namespace kalimbra

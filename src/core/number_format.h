// The user's number format, passed to every conversion instead of being read from global state.
#pragma once

#include <string>

namespace kalimbra {

/// How numbers are written for the user: only the decimal separator matters here.
struct NumberFormat {
    std::string decimalSeparator = ".";  ///< UTF-8; a comma in a French locale.
};

inline const NumberFormat ENGLISH_FORMAT{"."};
inline const NumberFormat FRENCH_FORMAT{","};

}  // namespace kalimbra

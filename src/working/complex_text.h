// Complex numbers and their parts written as an exercise book writes them.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace kalimbra {

/// "3 − 4i", "−i", "(14/17)i", "−5/17 + (14/17)i", "0".
std::string algebraicText(const mpq_class& real, const mpq_class& imaginary);

/// A number inside a product or a sum: "(−4)" for a negative one, "3" otherwise.
std::string bracketedFactor(const mpq_class& value);

/// The whole number the calculation worked with for a part; none when it could not read it.
std::optional<mpq_class> wholeNumberOf(const Reading& reading);

/// A sentence when the typed part was rounded to the whole number used; none otherwise.
std::optional<std::string> roundedAnswerSentence(const Reading& reading, std::string_view what,
                                                 const NumberFormat& format);

/// "−32 768 à 32 767": the whole numbers the calculations on complex numbers work with.
std::string wholeRangeText();

}  // namespace kalimbra

// Why a calculation stopped, in one plain sentence, for the kinds that share these endings.
#pragma once

#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/outcome.h"

namespace kalimbra {

/// "Un nombre était attendu pour d (question 1) : « abc » n’en est pas un pour la calculatrice,
/// car …" (whyNotANumber).
std::string notANumberSentence(std::string_view what, int question, std::string_view typed,
                               const NumberFormat& format);

/// Why the calculation could not read `typed` as a number, named by what was typed: nothing, the
/// minus sign "−" for "-", a fraction, a blank around the number, the other decimal separator,
/// a letter: "le signe moins y est écrit « − », alors que …", to follow "car".
std::string whyNotANumber(std::string_view typed, const NumberFormat& format);

/// "La réponse à la question a, « −5 », n’est pas lue comme un nombre, car …" (whyNotANumber),
/// or that nothing was typed.
std::string badNumberSentence(std::string_view questionName, std::string_view typed,
                              const NumberFormat& format);

/// The ending in general terms, where the kind has nothing finer to say.
std::string endingSentence(Ending ending);

}  // namespace kalimbra

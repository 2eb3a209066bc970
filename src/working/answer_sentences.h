// Why a calculation stopped, in one plain sentence, for the kinds that share these endings.
#pragma once

#include <string>
#include <string_view>

#include "core/outcome.h"

namespace kalimbra {

/// "Un nombre était attendu pour d (question 1) : « abc » n'en est pas un."
std::string notANumberSentence(std::string_view what, int question, std::string_view typed);

/// The ending in general terms, where the kind has nothing finer to say.
std::string endingSentence(Ending ending);

}  // namespace kalimbra

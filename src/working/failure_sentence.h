// Why a calculation stopped, in one plain sentence of the worked solution.
#pragma once

#include <string>
#include <string_view>

#include "core/outcome.h"

namespace kalimbra {

/// The sentence for a calculation that ended so at the question named `questionName` ("b", "S";
/// empty where no question is named); empty for an ending that is not a failure.
std::string failureSentence(Ending ending, std::string_view questionName);

/// The sentence of a refused answer, followed by the reason the kind knows (none when empty).
std::string refusedSentence(std::string_view questionName, std::string_view reason);

}  // namespace kalimbra

// The fields of an answer that holds several numbers, as a system's equation is typed.
#pragma once

#include <string_view>
#include <vector>

namespace kalimbra {

/// The fields of `answer`: semicolons, blanks and tabs separate, a run of them counts once.
std::vector<std::string_view> answerFields(std::string_view answer);

}  // namespace kalimbra

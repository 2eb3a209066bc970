// How a class writes the end of a solved equation: its set of solutions.
#pragma once

#include <string>
#include <vector>

namespace kalimbra {

/// "S = {−1/2 ; 2}", "S = {(5 ; 3 ; −2)}", "S = ∅" when there is none.
std::string solutionSetText(const std::vector<std::string>& members);

/// "(5 ; 3 ; −2)": one solution of a system, its unknowns in order.
std::string tupleText(const std::vector<std::string>& values);

/// "S = ℝ": every real number is a solution.
std::string everyRealText();

}  // namespace kalimbra

// How a class ends a solved linear system: its set of solutions, then each equation checked.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "working/elimination_steps.h"

namespace kalimbra {

/// "S = {(5 ; 3 ; −2)}" for the one solution `values`.
std::string singleSolutionSet(const std::vector<mpq_class>& values);

/// "S = {(2 − y ; y), y ∈ ℝ}": the pivot unknowns written with the free ones, from an echelon
/// form of rank below the count of unknowns and without an impossible row.
std::string parametricSolutionSet(const Elimination& elimination, int unknowns);

/// "L₁ : 2 × 5 + 3 × 3 − (−2) = 21": each typed equation with the values put in, its sum worked
/// out exactly (written "≠" against its right-hand side where it would not hold). A line longer
/// than `longest` characters gives the sum alone: "L₁ : le premier membre vaut 21, le second
/// membre."
std::vector<std::string> systemCheckLines(const ExactRows& rows,
                                          const std::vector<mpq_class>& values,
                                          std::size_t longest);

}  // namespace kalimbra

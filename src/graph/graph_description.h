// What a graph says to those who cannot see it: its name and what a sighted student sees on it,
// in French, from the outcome it was drawn from.
#pragma once

#include <string>

#include "core/number_format.h"
#include "core/outcome.h"
#include "graph/graph_model.h"

namespace kalimbra {

struct GraphWords {
    /// « Graphique de 2x² − 3x − 2 = 0 », « Graphique du système x + y = 3 et x − y = 1 ».
    std::string name;
    /// « parabole tournée vers le haut ; racines x₁ = −0,5 et x₂ = 2 ; sommet (0,75 ; −3,125) ;
    /// x de −2 à 4, y de −6 à 6 »; a graph that is a note alone: its note.
    std::string description;
};

/// The words of `graph`, drawn from `outcome`, numbers in `format`.
GraphWords graphWords(const Outcome& outcome, const Graph& graph, const NumberFormat& format);

}  // namespace kalimbra

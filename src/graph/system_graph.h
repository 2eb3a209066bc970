// The graph of a system of two equations: its two lines and where they meet.
#pragma once

#include <optional>

#include "core/number_format.h"
#include "core/outcome.h"
#include "graph/graph_model.h"

namespace kalimbra {

/// The graph of a system of two unknowns that ended so: both lines, with their common point, or
/// with the note that they have none or share them all; none for any other system or ending.
std::optional<Graph> systemGraph(Ending ending, const LinearSystemOutcome& system,
                                 const NumberFormat& format);

}  // namespace kalimbra

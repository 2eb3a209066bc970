// The graph of a system of two equations: its two lines and where they meet.
#pragma once

#include <optional>

#include "core/number_format.h"
#include "graph/graph_model.h"
#include "journal/calculation_record.h"

namespace kalimbra {

/// The graph of a solveSystem2 record: both lines, with their common point, or with the note
/// that they have none or share them all; none when the record is not one that ended so.
std::optional<Graph> systemGraph(const CalculationRecord& record, const NumberFormat& format);

}  // namespace kalimbra

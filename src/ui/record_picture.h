// What shows beside a calculation, on screen and on paper: its graph, else its picture.
#pragma once

#include <optional>

#include "core/number_format.h"
#include "graph/graph_model.h"
#include "journal/calculation_record.h"
#include "picture/figure.h"

namespace kalimbra {

/// The graph of an equation or a system, or the picture of the other calculations from the
/// outcome kept; at most one of the two.
struct RecordPicture {
    std::optional<Graph> graph;
    std::optional<Figure> figure;
};

RecordPicture pictureOfRecord(const CalculationRecord& record, const NumberFormat& format);

}  // namespace kalimbra

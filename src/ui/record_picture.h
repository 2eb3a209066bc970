// What shows beside a calculation, on screen and on paper: its graph, else its picture, and the
// words a screen reader says of it.
#pragma once

#include <optional>
#include <string>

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

/// The name and the description of a picture, as a screen reader says them.
struct PictureWords {
    std::string name;
    std::string description;
};

/// The picture of `record`; none when its outcome cannot be drawn (a record edited by hand).
RecordPicture pictureOfRecord(const CalculationRecord& record, const NumberFormat& format);

/// The words of `shown`, the picture of `record`; none when they cannot be made, and then the
/// picture is not shown either: nothing shows that a screen reader cannot name.
std::optional<PictureWords> wordsOfPicture(const CalculationRecord& record,
                                           const RecordPicture& shown, const NumberFormat& format);

}  // namespace kalimbra

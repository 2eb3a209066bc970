// What a solved equation looks like: the curves, the points to mark and the view that shows them,
// worked out from the outcome its calculation stated, never from the texts of its dialogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "journal/calculation_record.h"

namespace kalimbra {

struct PlanePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

/// A point the graph marks, labelled as the reader should see it: "x = 3", "(5/7 ; 8/7)".
struct MarkedPoint {
    PlanePoint at;
    std::string label;
    friend bool operator==(const MarkedPoint&, const MarkedPoint&) = default;
};

/// The rectangle shown and the steps between ticks, each 1, 2 or 5 times a power of ten.
struct GraphView {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    double xStep = 0;
    double yStep = 0;
    friend bool operator==(const GraphView&, const GraphView&) = default;
};

/// Either something to see, curves with the points on them, or a note alone: never marks
/// without a curve, nor an empty drawing without a word.
struct Graph {
    /// Polylines; every point finite and inside the view, each reaching some way across it.
    std::vector<std::vector<PlanePoint>> curves;
    /// Roots, intersection, vertex: every one inside the view, on every curve. None without
    /// curves.
    std::vector<MarkedPoint> points;
    GraphView view;
    /// A note shown with the graph ("pas de racine réelle"), or the only thing shown when the
    /// graph cannot be drawn usefully (then there are no curves, and it is never empty). Empty
    /// when there is none.
    std::string note;

    bool drawable() const { return !curves.empty(); }
    friend bool operator==(const Graph&, const Graph&) = default;
};

/// The graph of a calculation that ended with an answer: first and second degree equations,
/// systems of two equations, sum and product, read from the record's outcome. None without an
/// outcome, for any other calculation, or one that failed; numbers in labels follow `format`.
/// An outcome whose results contradict the numbers it was worked from (edited by hand) gets a
/// note that says so.
std::optional<Graph> graphOf(const CalculationRecord& record, const NumberFormat& format);

}  // namespace kalimbra

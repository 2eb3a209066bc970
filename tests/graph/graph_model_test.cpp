// Graphs of real calculations recorded as the journal keeps them: marks, notes, soundness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/conversions.h"
#include "graph/graph_model.h"
#include "graph/plane_curves.h"
#include "graph/plane_view.h"
#include "scripted/recorded_calculation.h"
#include "support/graph_geometry.h"

namespace kalimbra {
namespace {

using graph_checks::distanceToPolyline;
using graph_checks::onBorder;
using graph_checks::reachInView;

// Notes are compared whole, so this has to match the text the graph gives to the letter.
constexpr const char* TOO_LARGE =
    "Le graphique ne peut pas être tracé utilement : les nombres sont trop grands ou trop "
    "petits.";
// The space before the colon is a no-break one (U+00A0), written as an escape because it looks
// like a plain space; a plain one would make every comparison fail.
constexpr const char* CONTRADICTED =
    "Le graphique ne peut pas être tracé\u00a0: le résultat enregistré ne correspond pas aux "
    "nombres saisis.";

/// xx·x² + x·x + y·y + one = 0: a parabola, a line, or no curve at all when x = y = 0.
struct Equation {
    // Everything stands on the left of the equals sign. The parabola y = 2x² - 3x - 2 is therefore
    // {2, -3, -1, -2}, with -1 for y, and the line x + y = 5 is {0, 1, 1, -5}, with its right-hand
    // side negated.
    double xx = 0;
    double x = 0;
    double y = 0;
    double one = 0;
};

// |F| over how much F varies across the view: 0 on the curve, about 1 a view away.
double offCurve(const Equation& e, const PlanePoint& p, const GraphView& view) {
    // For x + y - 5 = 0 at (3, 3), in a view of x from -4 to 10 and y from -6 to 10, the value is
    // 1 and the divisor 14 + 16 = 30, so the result is about 0.033. Dividing this way makes one
    // tolerance fit coefficients of 1E300 and of 1E-12 alike. Call it only for an equation that
    // isCurve accepts: with x, y and xx all zero the divisor is zero.
    const double value = e.xx * p.x * p.x + e.x * p.x + e.y * p.y + e.one;
    // The derivative of F along x at this very point. On a steep curve a tiny rounding of x moves
    // F a great deal, and this slope in the divisor cancels that out.
    const double slopeX = 2 * e.xx * p.x + e.x;
    return std::abs(value) /
           (std::abs(slopeX) * (view.xMax - view.xMin) + std::abs(e.y) * (view.yMax - view.yMin));
}

// A system row such as 0;0;5 becomes {0, 0, 0, -5}, which no point or every point satisfies
// depending on its constant. The checks skip such an equation, as there is nothing to follow and
// offCurve would divide by zero.
bool isCurve(const Equation& e) {
    return e.xx != 0 || e.x != 0 || e.y != 0;
}

// Checks one axis: finite bounds in the right order, a step of 1, 2 or 5 times a power of ten, and
// four to ten multiples of that step between the bounds.
testing::AssertionResult roundTicks(double lo, double hi, double step) {
    // This comes first because the logarithm and the divisions below need a positive, finite step.
    // A NaN fails here too, since its comparisons are false.
    if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi && step > 0 && std::isfinite(step)))
        return testing::AssertionFailure() << "axis " << lo << ".." << hi << " step " << step;
    // Scales the step to between 1 and 10: 0.2 has the logarithm -0.7, whose floor is -1, and 0.2
    // / 0.1 = 2. The 1e-9 is for exact powers of ten: a logarithm rounded to just under a whole
    // number would otherwise give 10 in place of 1.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const bool round = std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                       std::abs(mantissa - 5) < 1e-9;
    // Counts the multiples of the step from lo to hi, both ends included. For -0.4 to 1.4 by 0.2
    // that is 7 - (-2) + 1 = 10. The 1e-9 keeps the end ticks: 1.4 / 0.2 can come out just under
    // 7, and its floor would then lose one.
    const double ticks = std::floor(hi / step + 1e-9) - std::ceil(lo / step - 1e-9) + 1;
    if (!round || ticks < 4 || ticks > 10)
        return testing::AssertionFailure()
               << "axis " << lo << ".." << hi << " step " << step << ": " << ticks << " ticks";
    return testing::AssertionSuccess();
}

// A graph is something to see or a note alone: curves that each go some way across the view,
// or no curve, no mark and a note that says why.
void expectShowable(const Graph& graph) {
    // Without curves a mark would float in an empty frame, and without a note the user would not
    // learn why nothing is drawn.
    if (!graph.drawable()) {
        EXPECT_TRUE(graph.points.empty());
        EXPECT_FALSE(graph.note.empty());
        return;
    }
    for (const auto& curve : graph.curves) {
        // A fatal assertion leaves only this helper; expectSoundDrawing goes on after the call, so
        // it has to guard its own use of front and back.
        ASSERT_FALSE(curve.empty());
        // Refuses a view so badly chosen that a curve shrinks to a speck in it.
        EXPECT_GE(reachInView(curve, graph.view), 0.05);
    }
}

// What holds for every graph, whatever it was made from. Curve points sit exactly inside the
// view (ends are clamped to it) and each curve runs from border to border, a parabola is smooth;
// marked points sit inside with a margin and next to every curve.
void expectSoundDrawing(const Graph& graph) {
    // The steps go from the whole to the detail: something to show, then usable axes, then each
    // curve, then the marks, because the later checks measure distances against the view.
    expectShowable(graph);
    const GraphView& v = graph.view;
    // These two also run for a note alone, so even a graph that draws nothing has to carry a view
    // with finite bounds and round steps.
    ASSERT_TRUE(roundTicks(v.xMin, v.xMax, v.xStep));
    ASSERT_TRUE(roundTicks(v.yMin, v.yMax, v.yStep));
    for (const auto& curve : graph.curves) {
        // front and back are read below, and a single point would be no line.
        ASSERT_GE(curve.size(), 2u);
        for (const PlanePoint& p : curve) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            // Compared without tolerance: a sample even one rounding beyond the border fails, so
            // code that clips a curve has to clamp its ends and not rely on the computed crossing
            // alone.
            ASSERT_TRUE(v.xMin <= p.x && p.x <= v.xMax && v.yMin <= p.y && p.y <= v.yMax)
                << p.x << ", " << p.y;
        }
        EXPECT_TRUE(onBorder(curve.front(), v) && onBorder(curve.back(), v));
        // A straight line is drawn with its two ends alone, so more than two points means a
        // sampled parabola, which needs enough samples to look smooth.
        if (curve.size() > 2) {
            EXPECT_GE(curve.size(), 200u);
            // Repeating the next point makes a segment of no length, so the polyline distance
            // becomes the distance between two neighbouring samples. Many samples are not enough
            // if they crowd together and leave a gap that shows as a straight stroke.
            for (std::size_t i = 0; i + 1 < curve.size(); ++i)
                EXPECT_LE(distanceToPolyline(curve[i], {curve[i + 1], curve[i + 1]}, v), 0.05);
        }
    }
    for (const MarkedPoint& mark : graph.points) {
        // In a view of x from -4 to 10 the margin is 0.7, so a mark must lie between -3.3 and 9.3.
        // This keeps it off the frame.
        const double xMargin = 0.05 * (v.xMax - v.xMin);
        const double yMargin = 0.05 * (v.yMax - v.yMin);
        EXPECT_TRUE(v.xMin + xMargin <= mark.at.x && mark.at.x <= v.xMax - xMargin &&
                    v.yMin + yMargin <= mark.at.y && mark.at.y <= v.yMax - yMargin)
            << mark.label;
        // Every curve, not just one: the mark of a system is where its lines cross, so it must
        // touch both.
        for (const auto& curve : graph.curves)
            EXPECT_LE(distanceToPolyline(mark.at, curve, v), 1e-3) << mark.label;
    }
}

// The sound drawing of these equations: each curve follows one of them, and marked points are
// on every one.
void expectSound(const Graph& graph, const std::vector<Equation>& equations) {
    // This part needs no equation. It can be used alone where the equations cannot serve as a
    // reference, as the rounded and the edited records do.
    expectSoundDrawing(graph);
    const GraphView& v = graph.view;
    for (const auto& curve : graph.curves) {
        // One equation has to hold for all the points of a curve; a curve that followed one line
        // and then the other would fail. For coincident lines there is one curve and two
        // equations, and either will do.
        EXPECT_TRUE(std::any_of(equations.begin(), equations.end(), [&](const Equation& e) {
            return isCurve(e) && std::all_of(curve.begin(), curve.end(), [&](const PlanePoint& p) {
                       return offCurve(e, p, v) <= 1e-9;
                   });
        }));
    }
    for (const MarkedPoint& mark : graph.points) {
        // Here each equation counts, unlike for the curves, because a solution satisfies the whole
        // system. The tolerance is wider than for curve points, 1e-3 against 1e-9, since a mark
        // stands at the result the calculation showed, with its rounding.
        for (const Equation& e : equations) {
            if (isCurve(e)) {
                EXPECT_LE(offCurve(e, mark.at, v), 1e-3) << mark.label;
            }
        }
    }
}

// A marked point as the graph should give it: the label is compared exactly, the coordinates
// within a tolerance.
struct Mark {
    std::string label;
    double x;
    double y;
};

// A row names what it expects; a field it leaves out is empty, and there is a graph.
struct GraphCase {
    // Used as the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string action;
    std::vector<std::string> answers;
    // Reads the answers and writes the labels; dereferenced unchecked, so it has no default and
    // each row names one.
    const NumberFormat* format;
    // When false, the test stops after finding no graph, and the fields below are not read.
    bool graphed = true;  ///< false: no graph at all
    // In the order of the graph's own points, since the two lists are compared index by index.
    std::vector<Mark> marks = {};
    std::string note = {};
    std::size_t curves = 0;
    // In a system's row both equations are listed even when only one line can be drawn; a row that
    // is no curve is skipped by the checks.
    std::vector<Equation> equations = {};  ///< what each curve follows
};

void PrintTo(const GraphCase& c, std::ostream* out) {
    *out << c.name;
}

class GraphOfRecord : public testing::TestWithParam<GraphCase> {};

TEST_P(GraphOfRecord, MarksAndNotesWhatTheCalculationFound) {
    const GraphCase& c = GetParam();
    // The whole path is run: the calculation is replayed with these answers, and its record is
    // turned into a graph.
    const auto graph = graphOf(recordedCalculation(c.action, c.answers, *c.format), *c.format);
    // Presence must agree both ways, so a graph where none is expected fails too. After this, an
    // empty graph is an expected one and the test may return.
    ASSERT_EQ(graph.has_value(), c.graphed);
    if (!graph) return;
    EXPECT_EQ(graph->note, c.note);
    EXPECT_EQ(graph->curves.size(), c.curves);
    // Fatal, because the loop indexes both lists by the length of one of them.
    ASSERT_EQ(graph->points.size(), c.marks.size());
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
        EXPECT_EQ(graph->points[i].label, c.marks[i].label);
        // Absolute near zero and relative for large values: at x = 0 it allows 1e-12, at x = -1e15
        // about 1000, which is still one part in 10¹².
        EXPECT_NEAR(graph->points[i].at.x, c.marks[i].x, 1e-12 * (1 + std::abs(c.marks[i].x)));
        EXPECT_NEAR(graph->points[i].at.y, c.marks[i].y, 1e-12 * (1 + std::abs(c.marks[i].y)));
    }
    expectSound(*graph, c.equations);
}

// Action names as recordedCalculation takes them; the wording cases use the same ones.
const std::string FIRST = "solveFirstDegree";
const std::string SECOND = "solveSecondDegree";
const std::string SYSTEM = "solveSystem2";
const std::string SUM = "solveSumProduct";
const NumberFormat* const FR = &FRENCH_FORMAT;
const NumberFormat* const EN = &ENGLISH_FORMAT;

// Worked row: 0.1x + 0.2y = 0.3 and 0.3x - 0.1y = 0.1 have the determinant -0.01 - 0.06 = -0.07,
// so x = (-0.03 - 0.02) / -0.07 = 5/7 and y = (0.01 - 0.09) / -0.07 = 8/7, and the label keeps the
// fractions. A double root gets one mark, not two on the same spot. Without real roots the vertex
// is marked instead, and the note says why. A row without marks, note or curves, but still
// graphed, would fail, as every graph must show something.
INSTANTIATE_TEST_SUITE_P(
    Calculations, GraphOfRecord,
    testing::Values(
        // y = 2x² - 3x - 2 = (2x + 1)(x - 2)
        GraphCase{.name = "TwoRoots",
                  .action = SECOND,
                  .answers = {"2", "-3", "-2"},
                  .format = FR,
                  .marks = {{"x1 = -0,5", -0.5, 0}, {"x2 = 2", 2, 0}},
                  .curves = 1,
                  .equations = {{2, -3, -1, -2}}},
        GraphCase{.name = "TwoRootsFullStop",
                  .action = SECOND,
                  .answers = {"2", "-3", "-2"},
                  .format = EN,
                  .marks = {{"x1 = -0.5", -0.5, 0}, {"x2 = 2", 2, 0}},
                  .curves = 1,
                  .equations = {{2, -3, -1, -2}}},
        GraphCase{.name = "DoubleRoot",
                  .action = SECOND,
                  .answers = {"1", "-2", "1"},
                  .format = FR,
                  .marks = {{"x = 1", 1, 0}},
                  .curves = 1,
                  .equations = {{1, -2, -1, 1}}},
        // (x - 1)² + 4
        GraphCase{.name = "NoRealRoot",
                  .action = SECOND,
                  .answers = {"1", "-2", "5"},
                  .format = FR,
                  .marks = {{"sommet", 1, 4}},
                  .note = "pas de racine réelle",
                  .curves = 1,
                  .equations = {{1, -2, -1, 5}}},
        GraphCase{.name = "FirstDegree",
                  .action = FIRST,
                  .answers = {"2", "-6"},
                  .format = FR,
                  .marks = {{"x = 3", 3, 0}},
                  .curves = 1,
                  .equations = {{0, 2, -1, -6}}},
        GraphCase{.name = "FirstDegreeDecimalComma",
                  .action = FIRST,
                  .answers = {"4", "2"},
                  .format = FR,
                  .marks = {{"x = -0,5", -0.5, 0}},
                  .curves = 1,
                  .equations = {{0, 4, -1, 2}}},
        GraphCase{.name = "FirstDegreeFullStop",
                  .action = FIRST,
                  .answers = {"4", "2"},
                  .format = EN,
                  .marks = {{"x = -0.5", -0.5, 0}},
                  .curves = 1,
                  .equations = {{0, 4, -1, 2}}},
        // a = 0: "Pas de solution !", or nothing at all when b = 0 too; the line is drawn.
        GraphCase{.name = "FirstDegreeFlat",
                  .action = FIRST,
                  .answers = {"0", "4"},
                  .format = FR,
                  .note = "pas de solution",
                  .curves = 1,
                  .equations = {{0, 0, -1, 4}}},
        GraphCase{.name = "FirstDegreeAxis",
                  .action = FIRST,
                  .answers = {"0", "0"},
                  .format = FR,
                  .curves = 1,
                  .equations = {{0, 0, -1, 0}}},
        // 0,1x + 0,2y = 0,3 and 0,3x - 0,1y = 0,1
        GraphCase{.name = "SystemFraction",
                  .action = SYSTEM,
                  .answers = {"0,1;0,2;0,3", "0,3;-0,1;0,1"},
                  .format = FR,
                  .marks = {{"(5/7 ; 8/7)", 5.0 / 7, 8.0 / 7}},
                  .curves = 2,
                  .equations = {{0, 0.1, 0.2, -0.3}, {0, 0.3, -0.1, -0.1}}},
        GraphCase{.name = "SystemWhole",
                  .action = SYSTEM,
                  .answers = {"1 1 5", "1;-1;1"},
                  .format = FR,
                  .marks = {{"(3 ; 2)", 3, 2}},
                  .curves = 2,
                  .equations = {{0, 1, 1, -5}, {0, 1, -1, -1}}},
        GraphCase{.name = "SystemVerticalLine",
                  .action = SYSTEM,
                  .answers = {"2;0;1", "0;4;3"},
                  .format = EN,
                  .marks = {{"(0.5 ; 0.75)", 0.5, 0.75}},
                  .curves = 2,
                  .equations = {{0, 2, 0, -1}, {0, 0, 4, -3}}},
        GraphCase{.name = "Parallel",
                  .action = SYSTEM,
                  .answers = {"1;1;1", "2;2;5"},
                  .format = FR,
                  .note = "aucune solution",
                  .curves = 2,
                  .equations = {{0, 1, 1, -1}, {0, 2, 2, -5}}},
        GraphCase{.name = "ParallelSlanted",
                  .action = SYSTEM,
                  .answers = {"1;2;3", "2;4;7"},
                  .format = FR,
                  .note = "aucune solution",
                  .curves = 2,
                  .equations = {{0, 1, 2, -3}, {0, 2, 4, -7}}},
        GraphCase{.name = "ParallelLevel",
                  .action = SYSTEM,
                  .answers = {"0;1;2", "0;2;5"},
                  .format = FR,
                  .note = "aucune solution",
                  .curves = 2,
                  .equations = {{0, 0, 1, -2}, {0, 0, 2, -5}}},
        GraphCase{.name = "Coincident",
                  .action = SYSTEM,
                  .answers = {"1;-1;1", "2;-2;2"},
                  .format = FR,
                  .note = "infinité de solutions",
                  .curves = 1,
                  .equations = {{0, 1, -1, -1}, {0, 2, -2, -2}}},
        GraphCase{.name = "RowWithoutLine",
                  .action = SYSTEM,
                  .answers = {"0;0;5", "1;2;3"},
                  .format = FR,
                  .note = "aucune solution",
                  .curves = 1,
                  .equations = {{0, 0, 0, -5}, {0, 1, 2, -3}}},
        // t² - 5t + 6 = (t - 2)(t - 3)
        GraphCase{.name = "SumProduct",
                  .action = SUM,
                  .answers = {"5", "6"},
                  .format = FR,
                  .marks = {{"x = 2", 2, 0}, {"y = 3", 3, 0}},
                  .curves = 1,
                  .equations = {{1, -5, -1, 6}}},
        GraphCase{.name = "SumProductTwice",
                  .action = SUM,
                  .answers = {"4", "4"},
                  .format = FR,
                  .marks = {{"x = y = 2", 2, 0}},
                  .curves = 1,
                  .equations = {{1, -4, -1, 4}}},
        // (t - 1)² + 4
        GraphCase{.name = "SumProductComplex",
                  .action = SUM,
                  .answers = {"2", "5"},
                  .format = FR,
                  .marks = {{"sommet", 1, 4}},
                  .note = "pas de solution réelle",
                  .curves = 1,
                  .equations = {{1, -2, -1, 5}}},
        // The roots of x² + 10¹⁵x + 1 as the calculation shows them: -1E+15 and -1E-15.
        GraphCase{.name = "HugeCoefficient",
                  .action = SECOND,
                  .answers = {"1", "1E15", "1"},
                  .format = FR,
                  .marks = {{"x1 = -1E+15", -1e15, 0}, {"x2 = -1E-15", -1e-15, 0}},
                  .curves = 1,
                  .equations = {{1, 1e15, -1, 1}}},
        // 10¹⁵x + y = 1 and x + y = 2 meet at x = -1/(10¹⁵ - 1).
        GraphCase{.name = "HugeSystem",
                  .action = SYSTEM,
                  .answers = {"1E15;1;1", "1;1;2"},
                  .format = FR,
                  .marks = {{"(-1E-15 ; 2)", -1e-15, 2}},
                  .curves = 2,
                  .equations = {{0, 1e15, 1, -1}, {0, 1, 1, -2}}},
        GraphCase{.name = "TinyNumbers",
                  .action = SUM,
                  .answers = {"3E-12", "2E-24"},
                  .format = FR,
                  .marks = {{"x = 1E-12", 1e-12, 0}, {"y = 2E-12", 2e-12, 0}},
                  .curves = 1,
                  .equations = {{1, -3e-12, -1, 2e-24}}},
        GraphCase{.name = "TinyCurvature",
                  .action = SECOND,
                  .answers = {"1E-12", "0", "-1E-12"},
                  .format = FR,
                  .marks = {{"x1 = -1", -1, 0}, {"x2 = 1", 1, 0}},
                  .curves = 1,
                  .equations = {{1e-12, 0, -1, -1e-12}}},
        // 10³⁰⁰x² + x + 1 stays above the axis only 10⁻¹⁵⁰ around its vertex.
        GraphCase{.name = "AbsurdCurvature",
                  .action = SECOND,
                  .answers = {"1E300", "1", "1"},
                  .format = FR,
                  .note = TOO_LARGE},
        GraphCase{.name = "AbsurdRoots",
                  .action = SECOND,
                  .answers = {"1", "0", "-1E300"},
                  .format = FR,
                  .note = TOO_LARGE},
        GraphCase{.name = "AbsurdNumbers",
                  .action = SUM,
                  .answers = {"1E150", "1"},
                  .format = FR,
                  .note = TOO_LARGE},
        // Lines are drawn from their direction, whatever the size of the coefficients.
        GraphCase{.name = "AbsurdSystem",
                  .action = SYSTEM,
                  .answers = {"1E300;1;1", "1;1;2"},
                  .format = FR,
                  .marks = {{"(-1E-300 ; 2)", -1e-300, 2}},
                  .curves = 2,
                  .equations = {{0, 1e300, 1, -1}, {0, 1, 1, -2}}},
        // (10²⁰⁰)² overflows: the calculation ends without a word.
        GraphCase{.name = "SumBeyondDoubles",
                  .action = SUM,
                  .answers = {"1E200", "1"},
                  .format = FR,
                  .graphed = false},
        GraphCase{.name = "FirstDegreeBeyond16Bits",
                  .action = FIRST,
                  .answers = {"1E15", "1"},
                  .format = FR,
                  .graphed = false},
        GraphCase{.name = "FirstDegreeLetter",
                  .action = FIRST,
                  .answers = {"deux", "-6"},
                  .format = FR,
                  .graphed = false},
        GraphCase{.name = "FirstDegreeNoRoot",
                  .action = FIRST,
                  .answers = {"2", "-32768"},
                  .format = FR,
                  .graphed = false},
        GraphCase{.name = "ANull",
                  .action = SECOND,
                  .answers = {"0", "1", "1"},
                  .format = FR,
                  .graphed = false},
        GraphCase{
            .name = "Cancelled", .action = SECOND, .answers = {}, .format = FR, .graphed = false},
        GraphCase{.name = "WrongFieldCount",
                  .action = SYSTEM,
                  .answers = {"1;2", "1;1;1"},
                  .format = FR,
                  .graphed = false},
        GraphCase{.name = "SystemLetter",
                  .action = SYSTEM,
                  .answers = {"1;1;1", "1;x;1"},
                  .format = FR,
                  .graphed = false},
        // A full stop is read as the separator in every format.
        GraphCase{.name = "FullStopTypedInFrench",
                  .action = SYSTEM,
                  .answers = {"0.5;1;2", "1;-1;1"},
                  .format = FR,
                  .marks = {{"(2 ; 1)", 2, 1}},
                  .curves = 2,
                  .equations = {{0, 0.5, 1, -2}, {0, 1, -1, -1}}},
        GraphCase{.name = "OtherCalculation",
                  .action = "solveSystem3",
                  .answers = {"1;0;0;1", "0;1;0;2", "0;0;1;3"},
                  .format = FR,
                  .graphed = false}),
    [](const auto& info) { return std::string{info.param.name}; });

// The record keeps numbers, not texts: the labels write them in the format the graph is shown in,
// whatever the format they were typed in.
TEST(GraphOfRecordTest, ADecimalCommaRecordIsLabelledInTheFormatShown) {
    // 0.5x² + 0.25x = 0.5x(x + 0.5), so the roots are -0.5 and 0. It is recorded once, outside the
    // loop, so that the two graphs differ by their format alone.
    const CalculationRecord record =
        recordedCalculation(SECOND, {"0,5", "0,25", "0"}, FRENCH_FORMAT);
    // Both pairs need the same type for the list to be deduced, hence the label vectors spelled
    // out in full. The labels follow the order of the roots.
    for (const auto& [format, labels] :
         {std::pair{&FRENCH_FORMAT, std::vector<std::string>{"x1 = -0,5", "x2 = 0"}},
          std::pair{&ENGLISH_FORMAT, std::vector<std::string>{"x1 = -0.5", "x2 = 0"}}}) {
        const auto graph = graphOf(record, *format);
        ASSERT_TRUE(graph);
        ASSERT_EQ(graph->points.size(), 2u);
        EXPECT_EQ(graph->points[0].label, labels[0]);
        EXPECT_EQ(graph->points[1].label, labels[1]);
    }
}

// A record kept without an outcome has no graph, whatever its steps say.
TEST(GraphOfRecordTest, ARecordWithoutOutcomeHasNone) {
    // One solvable calculation of each kind that can be graphed, with answers that leave something
    // to draw.
    for (const auto& [action, answers] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {FIRST, {"2", "-6"}},
             {SECOND, {"2", "-3", "-2"}},
             {SUM, {"5", "6"}},
             {SYSTEM, {"1 1 5", "1;-1;1"}}}) {
        CalculationRecord record = recordedCalculation(action, answers, FRENCH_FORMAT);
        // Proves that there is a graph while the outcome is there, so that its absence after the
        // reset can come from nothing else.
        ASSERT_TRUE(graphOf(record, FRENCH_FORMAT)) << action;
        record.outcome.reset();
        EXPECT_FALSE(graphOf(record, FRENCH_FORMAT)) << action;
    }
}

// Extreme answers in every position: a sound graph, the note alone, or no graph; never a
// point out of place, never a number that is not finite.
TEST(GraphOfRecordTest, ExtremeAnswersGiveASoundGraphOrNone) {
    // Nine values in every position make 81 sums and products and 729 equations. They mix sizes
    // whose squares or products leave the range of a double with zero, negative and ordinary
    // numbers.
    const std::vector<std::string> numbers{"1E300", "-1E300", "1E-300", "1E15", "-1E-12",
                                           "0",     "1",      "-3",     "1,5"};
    // The expected coefficients go through readNumber in the same format as the answers, so text
    // such as 1,5 is not converted by a second set of rules.
    const auto read = [](const std::string& text) { return readNumber(text, FRENCH_FORMAT); };
    const auto check = [](const std::string& action, const std::vector<std::string>& answers,
                          const std::vector<Equation>& equations) {
        // The loops run hundreds of calculations within one test; the trace is what tells a
        // failure's answers apart.
        SCOPED_TRACE(action + " " + answers.front() + " | " + answers.back());
        const auto graph =
            graphOf(recordedCalculation(action, answers, FRENCH_FORMAT), FRENCH_FORMAT);
        // No graph is an accepted result here, since some of these calculations end without an
        // answer to show.
        if (!graph) return;
        if (!graph->drawable()) {
            EXPECT_TRUE(graph->points.empty());
        }
        // What the calculation itself showed never reads as a contradiction, however far its
        // rounding went.
        EXPECT_NE(graph->note, CONTRADICTED);
        // With a note alone there are no curves or marks to follow the equations, and only the
        // general checks apply.
        expectSound(*graph, equations);
    };
    for (const std::string& a : numbers)
        for (const std::string& b : numbers) {
            // Two numbers of sum a and product b are the roots of t² - at + b, so the sum enters
            // negated: 5 and 6 give t² - 5t + 6.
            check(SUM, {a, b}, {{1, -read(a), -1, read(b)}});
            for (const std::string& c : numbers)
                check(SECOND, {a, b, c}, {{read(a), read(b), -1, read(c)}});
        }
    // Each row is paired with each one, itself included, which gives 100 systems. Among them are
    // crossing, parallel and coincident lines, and rows that are no line at all.
    const std::vector<std::string> rows{
        "1E300;1;1",    "1;1;2",           "1E-300;1E300;1", "0;0;0",      "0;0;1",
        "1E15;1E-12;1", "-1;1E300;-1E300", "1;1;1E300",      "1;0;1E-300", "1E-12;1;1E15"};
    for (const std::string& first : rows)
        for (const std::string& second : rows) {
            std::vector<Equation> equations;
            for (const std::string& row : {first, second}) {
                std::vector<double> fields;
                std::size_t at = 0;
                // Collects the fields that end with a semicolon. In "1;1;2" it finds the
                // separators at 1 and 3 and stores the first two fields; the condition both sets
                // end and tests it, and at then points past the last separator.
                for (std::size_t end; (end = row.find(';', at)) != std::string::npos; at = end + 1)
                    fields.push_back(read(row.substr(at, end - at)));
                // The last field has no separator after it, so the loop leaves it to this line.
                // Rows here must use semicolons, not the spaces that some answers elsewhere have.
                fields.push_back(read(row.substr(at)));
                // A row a;b;c means ax + by = c, so c changes sign when it moves to the left.
                // Three fields are required, as they are indexed without a check.
                equations.push_back({0, fields[0], fields[1], -fields[2]});
            }
            check(SYSTEM, {first, second}, equations);
        }
    // First-degree answers stay within 16 bits, with both ends of that range as a. With a = 0 the
    // line is level, either on the axis or away from it. As b, -32768 is left to the row
    // FirstDegreeNoRoot, where there is no graph.
    for (const std::string a : {"32767", "-32768", "0", "1", "-7"})
        for (const std::string b : {"32767", "-32767", "0", "3"})
            check(FIRST, {a, b}, {{0, read(a), -1, read(b)}});
    // Roots that the calculation's rounding moves most: close together, or one of them tiny
    // beside the other. Their curves are drawn from the vertex, which the equations above,
    // evaluated term by term, cannot follow that closely.
    const auto checkRounded = [](const std::string& action,
                                 const std::vector<std::string>& answers) {
        SCOPED_TRACE(action + " " + answers.front() + " | " + answers.back());
        const auto graph =
            graphOf(recordedCalculation(action, answers, FRENCH_FORMAT), FRENCH_FORMAT);
        // Unlike in the check above, a graph is required: these answers are awkward, not out of
        // range.
        ASSERT_TRUE(graph);
        EXPECT_NE(graph->note, CONTRADICTED);
        // Smoothness, borders and marks on the curve are still checked; only the comparison with
        // an equation is left out.
        expectSoundDrawing(*graph);
    };
    // The first is (x - 1000000)(x - 1000001): its discriminant is 4000004000001 - 4000004000000 =
    // 1, what is left of two numbers near 4·10¹². The next two have the roots 1 ± 10⁻⁵ and 1 ±
    // 10⁻⁵i, on either side of a double root. With 1E6, 1E9 and 1 the roots are about -1000 and
    // -10⁻⁹, so the small one is easily lost beside the other.
    for (const auto& answers :
         std::vector<std::vector<std::string>>{{"1", "-2000001", "1000001000000"},
                                               {"1", "-2", "0,9999999999"},
                                               {"1", "-2", "1,0000000001"},
                                               {"1E-12", "1", "1"},
                                               {"1E6", "1E9", "1"},
                                               {"3", "-1E7", "1E-7"},
                                               {"1E-15", "1", "1"},
                                               {"1", "-2E6", "999999999999,99"}})
        checkRounded(SECOND, answers);
    // The same difficulties through a sum and a product: 1000000 and 1000001 again, then two
    // numbers very close to 1, then about 10⁸ and 10⁻⁸.
    for (const auto& answers : std::vector<std::vector<std::string>>{
             {"2000001", "1000001000000"}, {"2", "0,99999999999999"}, {"1E8", "1"}})
        checkRounded(SUM, answers);
}

// An outcome edited by hand: its results changed, and how it ended.
using Edit = std::function<void(Outcome&)>;

// Takes the record by value, so the caller's own stays as it was and can be edited again another
// way. A record without an outcome comes back unchanged, which is why the tests assert the outcome
// first.
CalculationRecord edited(CalculationRecord record, const Edit& edit) {
    if (record.outcome) edit(*record.outcome);
    return record;
}

// Lets one edit serve both kinds of calculation that keep quadratic roots. The pointer leads into
// the given outcome and lasts only as long as that alternative is held there; for any other kind
// it is null, and callers must test it.
QuadraticRoots* rootsIn(Outcome& outcome) {
    if (auto* second = std::get_if<SecondDegreeOutcome>(&outcome.found)) return &second->roots;
    if (auto* sum = std::get_if<SumProductOutcome>(&outcome.found)) return &sum->roots;
    return nullptr;
}

// Changes how the calculation ended and leaves its results in place, so the two may disagree:
// crossing lines can claim no solution while still holding one.
Edit endedWith(Ending ending) {
    return [ending](Outcome& outcome) { outcome.ending = ending; };
}

// Two real roots shown, as an equation or a sum and product answers them.
Edit realRoots(double x1, double x2) {
    // The values are captured by copy because the edit runs after this function has returned.
    return [=](Outcome& outcome) {
        // Set even when the outcome has no roots. On a first-degree equation or a system the edit
        // therefore changes the ending alone, which lets the edits be applied to any calculation.
        outcome.ending = Ending::Answered;
        if (QuadraticRoots* roots = rootsIn(outcome)) {
            roots->real = true;
            // Each root is a pair of real and imaginary part, so a real one has 0 as its second
            // value.
            roots->computed = {{x1, 0}, {x2, 0}};
        }
    };
}

// The roots re ± i·im shown instead.
Edit complexRoots(double re, double im) {
    return [=](Outcome& outcome) {
        outcome.ending = Ending::Answered;
        if (QuadraticRoots* roots = rootsIn(outcome)) {
            roots->real = false;
            // The two are conjugates, as the roots of an equation with real coefficients must be;
            // only their values can contradict the equation.
            roots->computed = {{re, im}, {re, -im}};
        }
    };
}

Edit firstDegreeRoot(double x) {
    return [=](Outcome& outcome) {
        outcome.ending = Ending::Answered;
        // Sets a root even where the calculation had none, as for 0x + 3 = 0.
        if (auto* first = std::get_if<FirstDegreeOutcome>(&outcome.found)) first->shownX = x;
    };
}

// Takes whole SystemValues, so that a test can give a fraction and a decimal value that do not
// agree.
Edit systemSolution(SystemValue x, SystemValue y) {
    return [=](Outcome& outcome) {
        outcome.ending = Ending::Answered;
        if (auto* system = std::get_if<LinearSystemOutcome>(&outcome.found))
            system->solution = {x, y};
    };
}

// For tests that care only about the decimal values: the fraction stays at its default and the
// flag is false.
Edit systemSolution(double x, double y) {
    return systemSolution(SystemValue{Rational{}, x, false}, SystemValue{Rational{}, y, false});
}

// A calculation that can be recorded, and the change that makes its record contradict itself.
struct EditedCase {
    const char* name;
    std::string action;
    std::vector<std::string> answers;
    Edit edit;
};

void PrintTo(const EditedCase& c, std::ostream* out) {
    *out << c.name;
}

class ContradictoryRecord : public testing::TestWithParam<EditedCase> {};

TEST_P(ContradictoryRecord, GivesTheNoteThatSaysSo) {
    const EditedCase& c = GetParam();
    const CalculationRecord record = recordedCalculation(c.action, c.answers, FRENCH_FORMAT);
    // Needed before the edit: without an outcome it would be skipped silently, and the test would
    // judge an unedited record.
    ASSERT_TRUE(record.outcome);
    // Only the outcome is altered; the graph must notice that by comparing the results with the
    // numbers typed.
    const auto graph = graphOf(edited(record, c.edit), FRENCH_FORMAT);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->note, CONTRADICTED);
    // The note stands alone: neither the curve of the numbers typed nor a mark at the result
    // recorded may be shown.
    EXPECT_FALSE(graph->drawable());
    EXPECT_TRUE(graph->points.empty());
}

// Several rows are nearly right. For 5 and 6, the roots 1 and 4 have the right sum but the product
// 4. For 2x² - 3x - 2, 0.75 ± i has the right real part, 3/4, but the roots are real. For x² - 3x
// + 2, a double root at 1 satisfies the equation but hides the root 2. The point (1, 1) lies on x
// + 2y = 3, yet every point of that line solves the system, so one solution is wrong. Checking a
// result only by putting it into the equation would miss the last two.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, ContradictoryRecord,
    testing::Values(EditedCase{.name = "RootsOfAnotherEquation",
                               .action = SECOND,
                               .answers = {"2", "-3", "-2"},
                               .edit = realRoots(5, 7)},
                    EditedCase{.name = "OneRootOfTwo",
                               .action = SECOND,
                               .answers = {"1", "-3", "2"},
                               .edit = realRoots(1, 1)},
                    // Two marks apart by less than a pixel: the same root, told twice.
                    EditedCase{.name = "SameRootTwice",
                               .action = SECOND,
                               .answers = {"1", "-3", "2"},
                               .edit = realRoots(1, 1.0000000001)},
                    EditedCase{.name = "RealRootsOfNone",
                               .action = SECOND,
                               .answers = {"1", "-2", "5"},
                               .edit = realRoots(1, 1)},
                    EditedCase{.name = "NoRealRootOfTwo",
                               .action = SECOND,
                               .answers = {"2", "-3", "-2"},
                               .edit = complexRoots(0.75, 1)},
                    EditedCase{.name = "FirstDegreeOtherRoot",
                               .action = FIRST,
                               .answers = {"2", "-6"},
                               .edit = firstDegreeRoot(4)},
                    EditedCase{.name = "FirstDegreeRootOfNone",
                               .action = FIRST,
                               .answers = {"0", "3"},
                               .edit = firstDegreeRoot(1)},
                    EditedCase{.name = "OtherNumbers",
                               .action = SUM,
                               .answers = {"5", "6"},
                               .edit = realRoots(1, 4)},
                    EditedCase{.name = "ComplexNumbersOfReal",
                               .action = SUM,
                               .answers = {"5", "6"},
                               .edit = complexRoots(2.5, 1)},
                    EditedCase{.name = "OtherSolution",
                               .action = SYSTEM,
                               .answers = {"1 1 5", "1;-1;1"},
                               .edit = systemSolution(1, 1)},
                    EditedCase{.name = "SolutionWithoutLines",
                               .action = SYSTEM,
                               .answers = {"0;0;1", "0;0;1"},
                               .edit = systemSolution(1, 2)},
                    EditedCase{.name = "OneSolutionOfALine",
                               .action = SYSTEM,
                               .answers = {"0;0;0", "1;2;3"},
                               .edit = systemSolution(1, 1)},
                    EditedCase{.name = "NoSolutionOfCrossingLines",
                               .action = SYSTEM,
                               .answers = {"1 1 5", "1;-1;1"},
                               .edit = endedWith(Ending::NoSolution)},
                    EditedCase{.name = "EveryPointOfCrossingLines",
                               .action = SYSTEM,
                               .answers = {"1 1 5", "1;-1;1"},
                               .edit = endedWith(Ending::InfinitelyMany)},
                    EditedCase{.name = "EveryPointOfNone",
                               .action = SYSTEM,
                               .answers = {"0;0;5", "1;2;3"},
                               .edit = endedWith(Ending::InfinitelyMany)}),
    [](const auto& info) { return std::string{info.param.name}; });

// Each kind of answers under every kind of edited result, as a hand edit may leave them: a graph
// to see, a note alone, or none; never a mark off its curves.
TEST(GraphOfRecordTest, EditedRecordsGiveAGraphToSeeANoteAloneOrNone) {
    // Each of these is combined with each edit, including edits meant for another kind of
    // calculation. They cover two roots, one, none, crossing, parallel and coincident lines, rows
    // without a line, and coefficients of 1E300.
    const std::vector<std::pair<std::string, std::vector<std::string>>> calculations{
        {FIRST, {"2", "-6"}},
        {FIRST, {"0", "3"}},
        {FIRST, {"0", "0"}},
        {SECOND, {"2", "-3", "-2"}},
        {SECOND, {"1", "-2", "5"}},
        {SECOND, {"1", "-2", "1"}},
        {SECOND, {"1E300", "1", "1"}},
        {SUM, {"5", "6"}},
        {SUM, {"2", "5"}},
        {SYSTEM, {"1 1 5", "1;-1;1"}},
        {SYSTEM, {"1;1;1", "2;2;5"}},
        {SYSTEM, {"1;-1;1", "2;-2;2"}},
        {SYSTEM, {"0;0;1", "0;0;1"}},
        {SYSTEM, {"0;0;0", "0;0;0"}},
        {SYSTEM, {"0;0;5", "1;2;3"}},
        {SYSTEM, {"0;0;0", "1;2;3"}},
        {SYSTEM, {"1E300;1;1", "1;1;2"}}};
    // An exact value whose fraction and decimal agree.
    const SystemValue third{Rational{"1", "3"}, 1.0 / 3, true};
    // Its fraction says 1 and its decimal value 1e300, so whichever of the two the graph reads, it
    // meets a record that contradicts itself.
    const SystemValue huge{Rational::whole(1), 1e300, false};
    // Some edits restate the true result of one calculation, such as -0.5 and 2 for 2x² - 3x - 2
    // or (3, 2) for the first system, and contradict the others. The same list thus covers records
    // that are still right and records that are not.
    const std::vector<Edit> edits{
        firstDegreeRoot(3), firstDegreeRoot(0), firstDegreeRoot(1e300),
        endedWith(Ending::DivisionByZero), realRoots(-0.5, 2), realRoots(1, 1), realRoots(0, 0),
        realRoots(-1e300, 1e300), complexRoots(1, 2), realRoots(2, 3), systemSolution(3, 2),
        systemSolution(0, 0), systemSolution(1, 1), systemSolution(third, huge),
        endedWith(Ending::NoSolution), endedWith(Ending::InfinitelyMany),
        endedWith(Ending::Unfinished), endedWith(Ending::Answered),
        // Results left out, or of another shape than the calculation's.
        [](Outcome& outcome) {
            outcome.ending = Ending::Answered;
            // One root is left where two are expected, so reading the second without looking at
            // the size would go past the end.
            if (QuadraticRoots* roots = rootsIn(outcome)) roots->computed.resize(1);
            if (auto* system = std::get_if<LinearSystemOutcome>(&outcome.found)) {
                // The solution is emptied and each row cut to two numbers, while the ending still
                // says Answered: the lines have lost their right-hand sides.
                system->solution.clear();
                for (auto& row : system->matrix) row.resize(2);
            }
            if (auto* first = std::get_if<FirstDegreeOutcome>(&outcome.found))
                first->shownX.reset();
        },
        [](Outcome& outcome) {
            // This edit takes away what was typed and leaves the results and the ending: one
            // coefficient, the sum, or a whole row of the system. The curve can then no longer be
            // built from the record.
            if (auto* second = std::get_if<SecondDegreeOutcome>(&outcome.found))
                second->c.used.reset();
            if (auto* sum = std::get_if<SumProductOutcome>(&outcome.found)) sum->sum.used.reset();
            if (auto* first = std::get_if<FirstDegreeOutcome>(&outcome.found))
                first->a.used.reset();
            if (auto* system = std::get_if<LinearSystemOutcome>(&outcome.found))
                system->matrix.pop_back();
        }};
    for (const auto& [action, answers] : calculations)
        for (std::size_t e = 0; e < edits.size(); ++e) {
            // The edit is given by its position in the list, counted from 0, as an edit has no
            // name to print.
            SCOPED_TRACE(action + " " + answers.front() + " | " + answers.back() + " | edit " +
                         std::to_string(e));
            const CalculationRecord record = recordedCalculation(action, answers, FRENCH_FORMAT);
            ASSERT_TRUE(record.outcome);
            const auto graph = graphOf(edited(record, edits[e]), FRENCH_FORMAT);
            // No equation is passed, because some edits remove the coefficients it would be made
            // of. No graph at all is accepted too.
            if (graph) expectSoundDrawing(*graph);
        }
}

// Lines that never meet, or meet everywhere, are shown across a view that holds the origin, so
// that both axes are drawn, and two of them stand apart.
TEST(GraphOfRecordTest, LinesWithoutOneCommonPointAreShownWithTheAxes) {
    // Parallel lines that are slanted, level or vertical, coincident ones, and a row that is no
    // line. The pair 0,001 and 0,002 is the hard one: both lines pass so near the origin that an
    // ordinary view would show them as one.
    const std::vector<std::vector<std::string>> systems{
        {"1;2;3", "2;4;7"}, {"0;1;2", "0;2;5"},         {"2;0;7", "4;0;9"},
        {"1;1;1", "2;2;5"}, {"1;-1;1", "2;-2;2"},       {"0;1;2", "0;3;6"},
        {"0;0;5", "1;2;3"}, {"1;1;0,001", "1;1;0,002"}, {"1;-1;0", "3;-3;0"}};
    for (const auto& answers : systems) {
        SCOPED_TRACE(answers.front() + " | " + answers.back());
        const auto graph =
            graphOf(recordedCalculation(SYSTEM, answers, FRENCH_FORMAT), FRENCH_FORMAT);
        // Both halves are needed: a note alone would leave no curve, and its view would say
        // nothing about the axes.
        ASSERT_TRUE(graph && graph->drawable());
        const GraphView& v = graph->view;
        // Zero must lie at least a twentieth of the width inside each side, so that the vertical
        // axis is not drawn on the frame. The next check asks the same of the horizontal axis.
        EXPECT_TRUE(v.xMin + 0.05 * (v.xMax - v.xMin) <= 0 &&
                    0 <= v.xMax - 0.05 * (v.xMax - v.xMin))
            << v.xMin << ".." << v.xMax;
        EXPECT_TRUE(v.yMin + 0.05 * (v.yMax - v.yMin) <= 0 &&
                    0 <= v.yMax - 0.05 * (v.yMax - v.yMin))
            << v.yMin << ".." << v.yMax;
        // Stricter than the 0.05 asked of any graph: with no mark to look at, the lines themselves
        // have to fill the view.
        for (const auto& line : graph->curves) EXPECT_GE(reachInView(line, v), 0.5);
        // Coincident lines, and a system with a row that is no line, give one curve and have no
        // gap to measure.
        if (graph->curves.size() == 2) {
            // The pair holds copies of the two end points, and binding it to a const reference
            // keeps it alive for the rest of the block.
            const auto& [from, to] = std::pair{graph->curves[1].front(), graph->curves[1].back()};
            const PlanePoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
            // The two lines are parallel, so the distance from the middle of one speaks for its
            // whole length. Without a minimum they could be drawn on top of each other under a
            // note that says there is no solution.
            EXPECT_GE(distanceToPolyline(middle, graph->curves[0], v), 0.02);
        }
    }
}

// The span asked for, and the axis that should come out of it.
struct AxisCase {
    double lo, hi;
    TickedAxis expected;
};

class TickedAxisTest : public testing::TestWithParam<AxisCase> {};

TEST_P(TickedAxisTest, WidensToTheRoundStepGivingFourToTenTicks) {
    const TickedAxis axis = tickedAxis(GetParam().lo, GetParam().hi);
    const TickedAxis& expected = GetParam().expected;
    // The tolerance follows the step, since the spans go from 10⁻¹³ to 10⁴⁰: a fixed one would
    // accept anything at the small end and nothing at the large.
    const double unit = expected.step * 1e-9;
    EXPECT_NEAR(axis.lo, expected.lo, unit);
    EXPECT_NEAR(axis.hi, expected.hi, unit);
    EXPECT_NEAR(axis.step, expected.step, unit);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, TickedAxisTest,
    testing::Values(AxisCase{.lo = 0, .hi = 10, .expected = {0, 10, 2}},
                    AxisCase{.lo = -0.3, .hi = 1.3, .expected = {-0.4, 1.4, 0.2}},
                    AxisCase{.lo = -6.5, .hi = 6.5, .expected = {-8, 8, 2}},
                    AxisCase{.lo = 995, .hi = 1005, .expected = {994, 1006, 2}},
                    AxisCase{.lo = 1.5e-13, .hi = 8.5e-13, .expected = {1e-13, 9e-13, 1e-13}},
                    AxisCase{.lo = -3e40, .hi = 9e40, .expected = {-4e40, 1e41, 2e40}}));

// The points to show, and the view expected around them; no value means that no usable view
// exists.
struct ViewCase {
    const char* name;
    std::vector<PlanePoint> shown;
    std::optional<GraphView> expected;
};

void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewAroundTest : public testing::TestWithParam<ViewCase> {};

// Worked through for (8, -8): x starts as 3 to 13, a span of 10. The origin is 3 away, so it is
// taken in, giving 0 to 13. Adding 15 %, or 1.95, gives -1.95 to 14.95, and whole steps of 2 give
// -2 to 16. For x = 1000 the start is 900 to 1100; zero is much more than 200 away and stays out,
// and 870 to 1130 widens to 850 to 1150 in steps of 50.
TEST_P(ViewAroundTest, ShowsThePointsWithAMarginAndTheOriginWhenNear) {
    const auto view = viewAround(GetParam().shown);
    const auto& expected = GetParam().expected;
    // Fatal, so that the expected view is not read where there is none. The rows without one are
    // points too far apart, too close together on one axis, or not a number.
    ASSERT_EQ(view.has_value(), expected.has_value());
    if (!view) return;
    EXPECT_NEAR(view->xMin, expected->xMin, 1e-9);
    EXPECT_NEAR(view->xMax, expected->xMax, 1e-9);
    EXPECT_NEAR(view->yMin, expected->yMin, 1e-9);
    EXPECT_NEAR(view->yMax, expected->yMax, 1e-9);
    EXPECT_NEAR(view->xStep, expected->xStep, 1e-9);
    EXPECT_NEAR(view->yStep, expected->yStep, 1e-9);
}

// One point: 5 each side, or a tenth of its size; then the origin when within one span, 15 %
// more each side, and out to whole steps.
INSTANTIATE_TEST_SUITE_P(
    Points, ViewAroundTest,
    testing::Values(
        ViewCase{.name = "OnePointNearTheOrigin",
                 .shown = {{3, 0}},
                 .expected = GraphView{-4, 10, -8, 8, 2, 2}},
        ViewCase{.name = "OriginTakenIn",
                 .shown = {{8, -8}},
                 .expected = GraphView{-2, 16, -16, 2, 2, 2}},
        ViewCase{.name = "FarFromTheOrigin",
                 .shown = {{1000, 2000}},
                 .expected = GraphView{850, 1150, 1700, 2300, 50, 100}},
        ViewCase{.name = "Spread",
                 .shown = {{0, 0}, {3, -6}},
                 .expected = GraphView{-0.5, 3.5, -7, 1, 0.5, 1}},
        ViewCase{.name = "TooLarge", .shown = {{0, 0}, {1e150, 0}}, .expected = std::nullopt},
        ViewCase{.name = "TooSmall", .shown = {{0, 0}, {1e-120, 1}}, .expected = std::nullopt},
        ViewCase{.name = "NotANumber",
                 .shown = {{std::numeric_limits<double>::quiet_NaN(), 0}},
                 .expected = std::nullopt}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(ClipParabolaTest, AVertexBelowTheViewLeavesTwoArms) {
    // y = x² - 4 seen from y = 1 to 10: |x| from √5 to √14.
    const GraphView view{-5, 5, 1, 10, 1, 1};
    // The parabola is given by its leading coefficient and its vertex, here (0, -4). It crosses y
    // = 10 where x² = 14 and y = 1 where x² = 5, and both are within the sides at ±5.
    const auto pieces = clipParabola({1, {0, -4}}, view);
    ASSERT_EQ(pieces.size(), 2u);
    // The pieces come from left to right, and so do the points within each: the left arm runs down
    // from the top border, the right arm climbs back to it.
    EXPECT_NEAR(pieces[0].front().x, -std::sqrt(14.0), 1e-12);
    EXPECT_NEAR(pieces[0].back().x, -std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(pieces[1].front().x, std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(pieces[1].back().x, std::sqrt(14.0), 1e-12);
    for (const auto& piece : pieces)
        for (const PlanePoint& p : piece) EXPECT_NEAR(p.y, p.x * p.x - 4, 1e-12);
}

TEST(ClipParabolaTest, AnArmLeavingBySideStopsThere) {
    // y = -x² + 1 seen from x = -1 to 3, y = -2 to 2: from (-1, 0) to (√3, -2).
    const auto pieces = clipParabola({-1, {0, 1}}, GraphView{-1, 3, -2, 2, 1, 1});
    // The vertex (0, 1) is inside the view, so the curve stays in one piece.
    ASSERT_EQ(pieces.size(), 1u);
    // Compared exactly: the left end must lie on the border x = -1 itself, not merely near it. The
    // right end leaves through the bottom, where 1 - x² = -2.
    EXPECT_EQ(pieces[0].front(), (PlanePoint{-1, 0}));
    EXPECT_NEAR(pieces[0].back().x, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(pieces[0].back().y, -2, 1e-12);
}

TEST(ClipLineTest, CutsAtTheBorderOrMisses) {
    const GraphView view{-5, 5, -5, 5, 1, 1};
    // A line is written a, b, c for ax + by = c, so this one is 2x = 4. The right-hand side keeps
    // its sign here, unlike in Equation. Having no y term, the line cannot be solved for y, which
    // is the case this checks.
    auto vertical = clipLine({2, 0, 4}, view);
    ASSERT_EQ(vertical.size(), 2u);
    // Sorted first, so that the test does not depend on which end clipLine gives first. A vertical
    // line has to be sorted by y, as both ends share the same x.
    std::sort(vertical.begin(), vertical.end(),
              [](const PlanePoint& a, const PlanePoint& b) { return a.y < b.y; });
    EXPECT_EQ(vertical[0], (PlanePoint{2, -5}));
    EXPECT_EQ(vertical[1], (PlanePoint{2, 5}));
    // x + 2y = 1 enters at (-5, 3) and leaves at (5, -2).
    auto slanted = clipLine({1, 2, 1}, view);
    ASSERT_EQ(slanted.size(), 2u);
    std::sort(slanted.begin(), slanted.end(),
              [](const PlanePoint& a, const PlanePoint& b) { return a.x < b.x; });
    EXPECT_NEAR(slanted[0].x, -5, 1e-12);
    EXPECT_NEAR(slanted[0].y, 3, 1e-12);
    EXPECT_NEAR(slanted[1].x, 5, 1e-12);
    EXPECT_NEAR(slanted[1].y, -2, 1e-12);
    // The sum x + y is at most 10 in this view, so the line x + y = 100 passes outside it. Nothing
    // comes back, not a piece pinned to the nearest corner.
    EXPECT_TRUE(clipLine({1, 1, 100}, view).empty());
    // 0 = 1 has no points, and no direction that could be followed; the result is empty as for a
    // line that misses the view.
    EXPECT_TRUE(clipLine({0, 0, 1}, view).empty());
}

}  // namespace
}  // namespace kalimbra

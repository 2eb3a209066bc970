// Graphs of real calculations recorded as the journal keeps them: marks, notes, soundness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/calculator_action.h"
#include "core/conversions.h"
#include "graph/graph_model.h"
#include "graph/plane_curves.h"
#include "graph/plane_view.h"
#include "journal/journaling_dialogs.h"
#include "math/equation_solvers.h"
#include "math/linear_systems.h"
#include "math/sum_product.h"
#include "scripted/scripted_dialogs.h"

namespace kalimbra {
namespace {

constexpr const char* TOO_LARGE =
    "Le graphique ne peut pas être tracé utilement : les nombres sont trop grands ou trop "
    "petits.";

CalculationRecord recorded(const std::string& action, std::vector<std::string> answers,
                           const NumberFormat& format) {
    static const std::map<std::string, CalculatorAction> ACTIONS{
        {"solveFirstDegree", solveFirstDegree},
        {"solveSecondDegree", solveSecondDegree},
        {"solveSystem2", solveSystem2},
        {"solveSystem3", solveSystem3},
        {"solveSumProduct", solveSumProduct}};
    ScriptedDialogs scripted{std::move(answers), format};
    JournalingDialogs journaling{scripted,
                                 {.when = "2026-12-14T05:02:03+01:00",
                                  .id = {},
                                  .window = "Math",
                                  .calculation = action,
                                  .action = action,
                                  .steps = {}}};
    ACTIONS.at(action)(journaling);
    return journaling.record();
}

/// xx·x² + x·x + y·y + one = 0: a parabola, a line, or no curve at all when x = y = 0.
struct Equation {
    double xx = 0;
    double x = 0;
    double y = 0;
    double one = 0;
};

// |F| over how much F varies across the view: 0 on the curve, about 1 a view away.
double offCurve(const Equation& e, const PlanePoint& p, const GraphView& view) {
    const double value = e.xx * p.x * p.x + e.x * p.x + e.y * p.y + e.one;
    const double slopeX = 2 * e.xx * p.x + e.x;
    return std::abs(value) /
           (std::abs(slopeX) * (view.xMax - view.xMin) + std::abs(e.y) * (view.yMax - view.yMin));
}

bool isCurve(const Equation& e) {
    return e.xx != 0 || e.x != 0 || e.y != 0;
}

// Distance from p to the polyline, the view scaled to a unit square.
double distanceToPolyline(const PlanePoint& p, const std::vector<PlanePoint>& line,
                          const GraphView& view) {
    const auto unit = [&](const PlanePoint& q) {
        return PlanePoint{(q.x - view.xMin) / (view.xMax - view.xMin),
                          (q.y - view.yMin) / (view.yMax - view.yMin)};
    };
    const PlanePoint u = unit(p);
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const PlanePoint a = unit(line[i]);
        const PlanePoint b = unit(line[i + 1]);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 == 0 ? 0
                         : std::clamp(((u.x - a.x) * dx + (u.y - a.y) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(a.x + t * dx - u.x, a.y + t * dy - u.y));
    }
    return nearest;
}

testing::AssertionResult roundTicks(double lo, double hi, double step) {
    if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi && step > 0 && std::isfinite(step)))
        return testing::AssertionFailure() << "axis " << lo << ".." << hi << " step " << step;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const bool round = std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                       std::abs(mantissa - 5) < 1e-9;
    const double ticks = std::floor(hi / step + 1e-9) - std::ceil(lo / step - 1e-9) + 1;
    if (!round || ticks < 4 || ticks > 10)
        return testing::AssertionFailure()
               << "axis " << lo << ".." << hi << " step " << step << ": " << ticks << " ticks";
    return testing::AssertionSuccess();
}

bool onBorder(const PlanePoint& p, const GraphView& v) {
    const double tolerance = 1e-9;
    const double w = v.xMax - v.xMin;
    const double h = v.yMax - v.yMin;
    return std::abs(p.x - v.xMin) <= tolerance * w || std::abs(p.x - v.xMax) <= tolerance * w ||
           std::abs(p.y - v.yMin) <= tolerance * h || std::abs(p.y - v.yMax) <= tolerance * h;
}

// What holds for every graph. Curve points sit exactly inside the view (ends are clamped to
// it), each curve follows one of the equations and runs from border to border, a parabola is
// smooth; marked points sit inside with a margin, on every equation and next to every curve.
void expectSound(const Graph& graph, const std::vector<Equation>& equations) {
    const GraphView& v = graph.view;
    ASSERT_TRUE(roundTicks(v.xMin, v.xMax, v.xStep));
    ASSERT_TRUE(roundTicks(v.yMin, v.yMax, v.yStep));
    for (const auto& curve : graph.curves) {
        ASSERT_GE(curve.size(), 2u);
        for (const PlanePoint& p : curve) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            ASSERT_TRUE(v.xMin <= p.x && p.x <= v.xMax && v.yMin <= p.y && p.y <= v.yMax)
                << p.x << ", " << p.y;
        }
        EXPECT_TRUE(onBorder(curve.front(), v) && onBorder(curve.back(), v));
        EXPECT_TRUE(std::any_of(equations.begin(), equations.end(), [&](const Equation& e) {
            return isCurve(e) && std::all_of(curve.begin(), curve.end(), [&](const PlanePoint& p) {
                       return offCurve(e, p, v) <= 1e-9;
                   });
        }));
        if (curve.size() > 2) {
            EXPECT_GE(curve.size(), 200u);
            for (std::size_t i = 0; i + 1 < curve.size(); ++i)
                EXPECT_LE(distanceToPolyline(curve[i], {curve[i + 1], curve[i + 1]}, v), 0.05);
        }
    }
    for (const MarkedPoint& mark : graph.points) {
        const double xMargin = 0.05 * (v.xMax - v.xMin);
        const double yMargin = 0.05 * (v.yMax - v.yMin);
        EXPECT_TRUE(v.xMin + xMargin <= mark.at.x && mark.at.x <= v.xMax - xMargin &&
                    v.yMin + yMargin <= mark.at.y && mark.at.y <= v.yMax - yMargin)
            << mark.label;
        for (const Equation& e : equations) {
            if (isCurve(e)) {
                EXPECT_LE(offCurve(e, mark.at, v), 1e-3) << mark.label;
            }
        }
        for (const auto& curve : graph.curves)
            EXPECT_LE(distanceToPolyline(mark.at, curve, v), 1e-3) << mark.label;
    }
}

struct Mark {
    std::string label;
    double x;
    double y;
};

struct GraphCase {
    const char* name;
    std::string action;
    std::vector<std::string> answers;
    const NumberFormat* format;
    bool graphed;  ///< false: no graph at all
    std::vector<Mark> marks;
    std::string note;
    std::size_t curves;
    std::vector<Equation> equations;
};

void PrintTo(const GraphCase& c, std::ostream* out) {
    *out << c.name;
}

class GraphOfRecord : public testing::TestWithParam<GraphCase> {};

TEST_P(GraphOfRecord, MarksAndNotesWhatTheCalculationFound) {
    const GraphCase& c = GetParam();
    const auto graph = graphOf(recorded(c.action, c.answers, *c.format), *c.format);
    ASSERT_EQ(graph.has_value(), c.graphed);
    if (!graph) return;
    EXPECT_EQ(graph->note, c.note);
    EXPECT_EQ(graph->curves.size(), c.curves);
    ASSERT_EQ(graph->points.size(), c.marks.size());
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
        EXPECT_EQ(graph->points[i].label, c.marks[i].label);
        EXPECT_NEAR(graph->points[i].at.x, c.marks[i].x, 1e-12 * (1 + std::abs(c.marks[i].x)));
        EXPECT_NEAR(graph->points[i].at.y, c.marks[i].y, 1e-12 * (1 + std::abs(c.marks[i].y)));
    }
    expectSound(*graph, c.equations);
}

const std::string FIRST = "solveFirstDegree";
const std::string SECOND = "solveSecondDegree";
const std::string SYSTEM = "solveSystem2";
const std::string SUM = "solveSumProduct";
const NumberFormat* const FR = &FRENCH_FORMAT;
const NumberFormat* const EN = &ENGLISH_FORMAT;

INSTANTIATE_TEST_SUITE_P(
    Calculations, GraphOfRecord,
    testing::Values(
        // y = 2x² - 3x - 2 = (2x + 1)(x - 2)
        GraphCase{"TwoRoots",
                  SECOND,
                  {"2", "-3", "-2"},
                  FR,
                  true,
                  {{"x1 = -0,5", -0.5, 0}, {"x2 = 2", 2, 0}},
                  "",
                  1,
                  {{2, -3, -1, -2}}},
        GraphCase{"TwoRootsFullStop",
                  SECOND,
                  {"2", "-3", "-2"},
                  EN,
                  true,
                  {{"x1 = -0.5", -0.5, 0}, {"x2 = 2", 2, 0}},
                  "",
                  1,
                  {{2, -3, -1, -2}}},
        GraphCase{"DoubleRoot",
                  SECOND,
                  {"1", "-2", "1"},
                  FR,
                  true,
                  {{"x = 1", 1, 0}},
                  "",
                  1,
                  {{1, -2, -1, 1}}},
        // (x - 1)² + 4
        GraphCase{"NoRealRoot",
                  SECOND,
                  {"1", "-2", "5"},
                  FR,
                  true,
                  {{"sommet", 1, 4}},
                  "pas de racine réelle",
                  1,
                  {{1, -2, -1, 5}}},
        GraphCase{"FirstDegree",
                  FIRST,
                  {"2", "-6"},
                  FR,
                  true,
                  {{"x = 3", 3, 0}},
                  "",
                  1,
                  {{0, 2, -1, -6}}},
        GraphCase{"FirstDegreeDecimalComma",
                  FIRST,
                  {"4", "2"},
                  FR,
                  true,
                  {{"x = -0,5", -0.5, 0}},
                  "",
                  1,
                  {{0, 4, -1, 2}}},
        GraphCase{"FirstDegreeFullStop",
                  FIRST,
                  {"4", "2"},
                  EN,
                  true,
                  {{"x = -0.5", -0.5, 0}},
                  "",
                  1,
                  {{0, 4, -1, 2}}},
        // a = 0: "Pas de solution !", or nothing at all when b = 0 too; the line is drawn.
        GraphCase{"FirstDegreeFlat", FIRST, {"0", "4"}, FR, true, {}, "", 1, {{0, 0, -1, 4}}},
        GraphCase{"FirstDegreeAxis", FIRST, {"0", "0"}, FR, true, {}, "", 1, {{0, 0, -1, 0}}},
        // 0,1x + 0,2y = 0,3 and 0,3x - 0,1y = 0,1
        GraphCase{"SystemFraction",
                  SYSTEM,
                  {"0,1;0,2;0,3", "0,3;-0,1;0,1"},
                  FR,
                  true,
                  {{"(5/7 ; 8/7)", 5.0 / 7, 8.0 / 7}},
                  "",
                  2,
                  {{0, 0.1, 0.2, -0.3}, {0, 0.3, -0.1, -0.1}}},
        GraphCase{"SystemWhole",
                  SYSTEM,
                  {"1 1 5", "1;-1;1"},
                  FR,
                  true,
                  {{"(3 ; 2)", 3, 2}},
                  "",
                  2,
                  {{0, 1, 1, -5}, {0, 1, -1, -1}}},
        GraphCase{"SystemVerticalLine",
                  SYSTEM,
                  {"2;0;1", "0;4;3"},
                  EN,
                  true,
                  {{"(0.5 ; 0.75)", 0.5, 0.75}},
                  "",
                  2,
                  {{0, 2, 0, -1}, {0, 0, 4, -3}}},
        GraphCase{"Parallel",
                  SYSTEM,
                  {"1;1;1", "2;2;5"},
                  FR,
                  true,
                  {},
                  "aucune solution",
                  2,
                  {{0, 1, 1, -1}, {0, 2, 2, -5}}},
        GraphCase{"Coincident",
                  SYSTEM,
                  {"1;-1;1", "2;-2;2"},
                  FR,
                  true,
                  {},
                  "infinité de solutions",
                  1,
                  {{0, 1, -1, -1}, {0, 2, -2, -2}}},
        GraphCase{"RowWithoutLine",
                  SYSTEM,
                  {"0;0;5", "1;2;3"},
                  FR,
                  true,
                  {},
                  "aucune solution",
                  1,
                  {{0, 0, 0, -5}, {0, 1, 2, -3}}},
        // t² - 5t + 6 = (t - 2)(t - 3)
        GraphCase{"SumProduct",
                  SUM,
                  {"5", "6"},
                  FR,
                  true,
                  {{"x = 2", 2, 0}, {"y = 3", 3, 0}},
                  "",
                  1,
                  {{1, -5, -1, 6}}},
        GraphCase{"SumProductTwice",
                  SUM,
                  {"4", "4"},
                  FR,
                  true,
                  {{"x = y = 2", 2, 0}},
                  "",
                  1,
                  {{1, -4, -1, 4}}},
        // (t - 1)² + 4
        GraphCase{"SumProductComplex",
                  SUM,
                  {"2", "5"},
                  FR,
                  true,
                  {{"sommet", 1, 4}},
                  "pas de solution réelle",
                  1,
                  {{1, -2, -1, 5}}},
        // The roots of x² + 10¹⁵x + 1 as the calculation shows them: -1E+15 and 0.
        GraphCase{"HugeCoefficient",
                  SECOND,
                  {"1", "1E15", "1"},
                  FR,
                  true,
                  {{"x1 = -1E+15", -1e15, 0}, {"x2 = 0", 0, 0}},
                  "",
                  1,
                  {{1, 1e15, -1, 1}}},
        // 10¹⁵x + y = 1 and x + y = 2 meet at x = -1/(10¹⁵ - 1).
        GraphCase{"HugeSystem",
                  SYSTEM,
                  {"1E15;1;1", "1;1;2"},
                  FR,
                  true,
                  {{"(-1E-15 ; 2)", -1e-15, 2}},
                  "",
                  2,
                  {{0, 1e15, 1, -1}, {0, 1, 1, -2}}},
        GraphCase{"TinyNumbers",
                  SUM,
                  {"3E-12", "2E-24"},
                  FR,
                  true,
                  {{"x = 1E-12", 1e-12, 0}, {"y = 2E-12", 2e-12, 0}},
                  "",
                  1,
                  {{1, -3e-12, -1, 2e-24}}},
        GraphCase{"TinyCurvature",
                  SECOND,
                  {"1E-12", "0", "-1E-12"},
                  FR,
                  true,
                  {{"x1 = -1", -1, 0}, {"x2 = 1", 1, 0}},
                  "",
                  1,
                  {{1e-12, 0, -1, -1e-12}}},
        // 10³⁰⁰x² + x + 1 stays above the axis only 10⁻¹⁵⁰ around its vertex.
        GraphCase{"AbsurdCurvature", SECOND, {"1E300", "1", "1"}, FR, true, {}, TOO_LARGE, 0, {}},
        GraphCase{"AbsurdRoots", SECOND, {"1", "0", "-1E300"}, FR, true, {}, TOO_LARGE, 0, {}},
        GraphCase{"AbsurdNumbers", SUM, {"1E150", "1"}, FR, true, {}, TOO_LARGE, 0, {}},
        // Lines are drawn from their direction, whatever the size of the coefficients.
        GraphCase{"AbsurdSystem",
                  SYSTEM,
                  {"1E300;1;1", "1;1;2"},
                  FR,
                  true,
                  {{"(-1E-300 ; 2)", -1e-300, 2}},
                  "",
                  2,
                  {{0, 1e300, 1, -1}, {0, 1, 1, -2}}},
        // (10²⁰⁰)² overflows: the calculation ends without a word.
        GraphCase{"SumBeyondDoubles", SUM, {"1E200", "1"}, FR, false, {}, "", 0, {}},
        GraphCase{"FirstDegreeBeyond16Bits", FIRST, {"1E15", "1"}, FR, false, {}, "", 0, {}},
        GraphCase{"FirstDegreeLetter", FIRST, {"deux", "-6"}, FR, false, {}, "", 0, {}},
        GraphCase{"FirstDegreeNoRoot", FIRST, {"2", "-32768"}, FR, false, {}, "", 0, {}},
        GraphCase{"ANull", SECOND, {"0", "1", "1"}, FR, false, {}, "", 0, {}},
        GraphCase{"Cancelled", SECOND, {}, FR, false, {}, "", 0, {}},
        GraphCase{"WrongFieldCount", SYSTEM, {"1;2", "1;1;1"}, FR, false, {}, "", 0, {}},
        GraphCase{"SystemLetter", SYSTEM, {"1;1;1", "1;x;1"}, FR, false, {}, "", 0, {}},
        // A full stop is read as the separator in every format.
        GraphCase{"FullStopTypedInFrench",
                  SYSTEM,
                  {"0.5;1;2", "1;-1;1"},
                  FR,
                  true,
                  {{"(2 ; 1)", 2, 1}},
                  "",
                  2,
                  {{0, 0.5, 1, -2}, {0, 1, -1, -1}}},
        GraphCase{"OtherCalculation",
                  "solveSystem3",
                  {"1;0;0;1", "0;1;0;2", "0;0;1;3"},
                  FR,
                  false,
                  {},
                  "",
                  0,
                  {}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(GraphOfRecordTest, ADecimalCommaRecordIsNotReadWithAFullStop) {
    // "2,5" is no number once the separator is a full stop.
    EXPECT_FALSE(graphOf(recorded(SECOND, {"2,5", "-3", "-2"}, FRENCH_FORMAT), ENGLISH_FORMAT));
}

// Extreme answers in every position: a sound graph, the note alone, or no graph; never a
// point out of place, never a number that is not finite.
TEST(GraphOfRecordTest, ExtremeAnswersGiveASoundGraphOrNone) {
    const std::vector<std::string> numbers{"1E300", "-1E300", "1E-300", "1E15", "-1E-12",
                                           "0",     "1",      "-3",     "1,5"};
    const auto read = [](const std::string& text) { return readNumber(text, FRENCH_FORMAT); };
    const auto check = [](const std::string& action, const std::vector<std::string>& answers,
                          const std::vector<Equation>& equations) {
        SCOPED_TRACE(action + " " + answers.front() + " | " + answers.back());
        const auto graph = graphOf(recorded(action, answers, FRENCH_FORMAT), FRENCH_FORMAT);
        if (!graph) return;
        if (!graph->drawable()) {
            EXPECT_TRUE(graph->points.empty());
        }
        expectSound(*graph, equations);
    };
    for (const std::string& a : numbers)
        for (const std::string& b : numbers) {
            check(SUM, {a, b}, {{1, -read(a), -1, read(b)}});
            for (const std::string& c : numbers)
                check(SECOND, {a, b, c}, {{read(a), read(b), -1, read(c)}});
        }
    const std::vector<std::string> rows{
        "1E300;1;1",    "1;1;2",           "1E-300;1E300;1", "0;0;0",      "0;0;1",
        "1E15;1E-12;1", "-1;1E300;-1E300", "1;1;1E300",      "1;0;1E-300", "1E-12;1;1E15"};
    for (const std::string& first : rows)
        for (const std::string& second : rows) {
            std::vector<Equation> equations;
            for (const std::string& row : {first, second}) {
                std::vector<double> fields;
                std::size_t at = 0;
                for (std::size_t end; (end = row.find(';', at)) != std::string::npos; at = end + 1)
                    fields.push_back(read(row.substr(at, end - at)));
                fields.push_back(read(row.substr(at)));
                equations.push_back({0, fields[0], fields[1], -fields[2]});
            }
            check(SYSTEM, {first, second}, equations);
        }
    for (const std::string a : {"32767", "-32768", "0", "1", "-7"})
        for (const std::string b : {"32767", "-32767", "0", "3"})
            check(FIRST, {a, b}, {{0, read(a), -1, read(b)}});
}

struct AxisCase {
    double lo, hi;
    TickedAxis expected;
};

class TickedAxisTest : public testing::TestWithParam<AxisCase> {};

TEST_P(TickedAxisTest, WidensToTheRoundStepGivingFourToTenTicks) {
    const TickedAxis axis = tickedAxis(GetParam().lo, GetParam().hi);
    const TickedAxis& expected = GetParam().expected;
    const double unit = expected.step * 1e-9;
    EXPECT_NEAR(axis.lo, expected.lo, unit);
    EXPECT_NEAR(axis.hi, expected.hi, unit);
    EXPECT_NEAR(axis.step, expected.step, unit);
}

INSTANTIATE_TEST_SUITE_P(Spans, TickedAxisTest,
                         testing::Values(AxisCase{0, 10, {0, 10, 2}},
                                         AxisCase{-0.3, 1.3, {-0.4, 1.4, 0.2}},
                                         AxisCase{-6.5, 6.5, {-8, 8, 2}},
                                         AxisCase{995, 1005, {994, 1006, 2}},
                                         AxisCase{1.5e-13, 8.5e-13, {1e-13, 9e-13, 1e-13}},
                                         AxisCase{-3e40, 9e40, {-4e40, 1e41, 2e40}}));

struct ViewCase {
    const char* name;
    std::vector<PlanePoint> shown;
    std::optional<GraphView> expected;
};

void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewAroundTest : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewAroundTest, ShowsThePointsWithAMarginAndTheOriginWhenNear) {
    const auto view = viewAround(GetParam().shown);
    const auto& expected = GetParam().expected;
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
        ViewCase{"OnePointNearTheOrigin", {{3, 0}}, GraphView{-4, 10, -8, 8, 2, 2}},
        ViewCase{"OriginTakenIn", {{8, -8}}, GraphView{-2, 16, -16, 2, 2, 2}},
        ViewCase{"FarFromTheOrigin", {{1000, 2000}}, GraphView{850, 1150, 1700, 2300, 50, 100}},
        ViewCase{"Spread", {{0, 0}, {3, -6}}, GraphView{-0.5, 3.5, -7, 1, 0.5, 1}},
        ViewCase{"TooLarge", {{0, 0}, {1e150, 0}}, std::nullopt},
        ViewCase{"TooSmall", {{0, 0}, {1e-120, 1}}, std::nullopt},
        ViewCase{"NotANumber", {{std::numeric_limits<double>::quiet_NaN(), 0}}, std::nullopt}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(ClipParabolaTest, AVertexBelowTheViewLeavesTwoArms) {
    // y = x² - 4 seen from y = 1 to 10: |x| from √5 to √14.
    const GraphView view{-5, 5, 1, 10, 1, 1};
    const auto pieces = clipParabola({1, {0, -4}}, view);
    ASSERT_EQ(pieces.size(), 2u);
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
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].front(), (PlanePoint{-1, 0}));
    EXPECT_NEAR(pieces[0].back().x, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(pieces[0].back().y, -2, 1e-12);
}

TEST(ClipLineTest, CutsAtTheBorderOrMisses) {
    const GraphView view{-5, 5, -5, 5, 1, 1};
    auto vertical = clipLine({2, 0, 4}, view);
    ASSERT_EQ(vertical.size(), 2u);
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
    EXPECT_TRUE(clipLine({1, 1, 100}, view).empty());
    EXPECT_TRUE(clipLine({0, 0, 1}, view).empty());
}

}  // namespace
}  // namespace kalimbra

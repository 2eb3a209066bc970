// The pictures of complex numbers on the plane: arrows where the numbers are, on one scale for
// both axes, labelled with what the answer shows, arcs of the arguments that add or subtract.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "picture/kind_figures.h"
#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "support/figure_checks.h"

namespace kalimbra {
namespace {

using namespace figure_checks;

// The ground against which label colours are measured in the contrast check.
constexpr Colour WHITE{255, 255, 255};

// Plays an action with typed answers and draws its outcome. The French format goes to both the
// calculation and the figure, so "1,5" is read and shown with a comma. A missing outcome is itself
// a test failure; an empty result without one means that figureOf gave no picture. EXPECT is used
// because ASSERT cannot return from a function with a value.
std::optional<Figure> figureAfter(std::string_view action, std::vector<std::string> answers) {
    const CalculationRecord record = recordedCalculation(action, std::move(answers), FRENCH_FORMAT);
    EXPECT_TRUE(record.outcome.has_value());
    if (!record.outcome) return std::nullopt;
    return figureOf(*record.outcome, FRENCH_FORMAT);
}

// In page units, like every tolerance compared with it.
double distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a label's box lies from a point: 0 when it holds it.
double gap(const PageBox& box, PagePoint point) {
    // At most one of the two differences is positive. For a box from 10 to 30, a point at 35 gives
    // max(-25, 0, 5) = 5, and a point at 20 gives max(-10, 0, -10) = 0.
    const double dx = std::max({box.left - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.top - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(dx, dy);
}

// The label naming something, "z₁ = …" for z₁ (and not "z₁ + z₂ = …").
const Label* labelStarting(const Figure& figure, std::string_view start) {
    // Takes the first match in the order of labelsOf, and null when nothing matches, so callers
    // must check before using it.
    for (const Label* label : labelsOf(figure))
        if (label->text().rfind(start, 0) == 0) return label;
    return nullptr;
}

// The arrows drawn from the origin (the axes start at the plot's edges).
std::vector<Segment> arrowsFrom(const Figure& figure, PagePoint origin) {
    // Requiring a head leaves out plain lines that touch the origin, and the small tolerance
    // absorbs rounding in the computed start. An operand equal to zero therefore adds nothing here
    // unless it is drawn as an arrow.
    std::vector<Segment> found;
    for (const Shape& shape : figure.shapes)
        if (const auto* segment = std::get_if<Segment>(&shape))
            if (segment->head && distance(segment->from, origin) < 1e-9) found.push_back(*segment);
    return found;
}

// Copies the arcs in drawing order; callers pick theirs by colour rather than by position.
std::vector<Arc> arcsOf(const Figure& figure) {
    std::vector<Arc> found;
    for (const Shape& shape : figure.shapes)
        if (const auto* arc = std::get_if<Arc>(&shape)) found.push_back(*arc);
    return found;
}

// Where the axes cross: the real axis points right, the imaginary axis up.
PagePoint originOf(const Figure& figure) {
    // The origin is deduced from the drawing itself: the horizontal arrow gives its y and the
    // vertical one its x. A number's arrow lying along an axis, as for z = 4, also passes the
    // test, but it starts on that axis and so yields the same value.
    std::optional<double> x, y;
    for (const Shape& shape : figure.shapes)
        if (const auto* segment = std::get_if<Segment>(&shape); segment && segment->head) {
            if (segment->from.y == segment->to.y && segment->to.x > segment->from.x)
                y = segment->from.y;
            // Page y grows downwards, so an arrow pointing up ends at a smaller y than it starts.
            if (segment->from.x == segment->to.x && segment->to.y < segment->from.y)
                x = segment->from.x;
        }
    EXPECT_TRUE(x && y) << "no real axis to the right or no imaginary axis upwards";
    // The fallback only lets the caller carry on after the failure just recorded.
    return {x.value_or(-1), y.value_or(-1)};
}

// A tick's number as written ("−2,5"), or none for any other label.
std::optional<double> numberIn(std::string text) {
    // The minus sign U+2212 takes three bytes in UTF-8, hence the length replaced. With the comma
    // then turned into a dot, "−2,5" becomes "-2.5", which std::stod can read.
    if (text.rfind("\u2212", 0) == 0) text.replace(0, 3, "-");
    for (char& c : text)
        if (c == ',') c = '.';
    // Letters, signs such as "=" and grouping spaces all disqualify a text, which keeps "Re", "z₁
    // = 3 + 2i" and the like out of the tick numbers.
    if (text.empty() || text.find_first_not_of("-.0123456789") != std::string::npos)
        return std::nullopt;
    return std::stod(text);
}

// Accepts 1, 2 or 5 times a power of ten. For 50 the logarithm's floor is 1 and 50 / 10 = 5
// passes; 0.2 gives 0.2 / 0.1 = 2. The tiny addition keeps an exact power of ten from falling just
// under its whole logarithm and coming out as 10.
bool roundStep(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
           std::abs(mantissa - 5) < 1e-6;
}

// Page units per unit read from the ticks' numbers: the same along both axes, each number at its
// place, round steps between them.
double scaleFromTicks(const Figure& figure, PagePoint origin) {
    // Each number is assigned to an axis by its place: just below the real axis, or just left of
    // the imaginary one.
    std::vector<std::pair<double, double>> real, imaginary;  // value, page position
    for (const Label* label : labelsOf(figure)) {
        const std::optional<double> value = numberIn(label->text());
        // Zero sits at the origin and would make the division for the scale meaningless.
        if (!value || *value == 0) continue;
        const PagePoint centre = label->box.centre();
        if (centre.y > origin.y && centre.y < origin.y + 25) real.push_back({*value, centre.x});
        if (centre.x < origin.x && centre.x > origin.x - 40)
            imaginary.push_back({*value, centre.y});
    }
    EXPECT_GE(real.size(), 2u) << "numbers along the real axis";
    EXPECT_GE(imaginary.size(), 1u) << "numbers along the imaginary axis";
    if (real.empty()) return 0;
    // The first number along the real axis sets the scale and all the others are held to it. If 2
    // stands 80 units right of the origin, the scale is 40, and 3 on the imaginary axis must stand
    // 120 units above. A negative first number works too, as its offset is also negative.
    const double scale = (real.front().second - origin.x) / real.front().first;
    EXPECT_GT(scale, 0);
    for (const auto& [value, x] : real) EXPECT_NEAR(x, origin.x + scale * value, 0.01) << value;
    for (const auto& [value, y] : imaginary)
        EXPECT_NEAR(y, origin.y - scale * value, 0.01) << value;
    // A number may give way to a label, so steps are whole multiples of the round one.
    double step = INFINITY;
    // The smallest gap between neighbours is taken as the step. With a single number it stays
    // infinite, and roundStep then rejects it, since infinity over infinity is not a number.
    for (std::size_t i = 1; i < real.size(); ++i)
        step = std::min(step, std::abs(real[i].first - real[i - 1].first));
    EXPECT_TRUE(roundStep(step)) << step;
    // Numbers 2, 4 and 8 give a step of 2 and gaps of one and two steps, which passes; 2, 4 and 7
    // would fail with one and a half.
    for (std::size_t i = 1; i < real.size(); ++i) {
        const double steps = std::abs(real[i].first - real[i - 1].first) / step;
        EXPECT_NEAR(steps, std::round(steps), 1e-9);
    }
    return scale;
}

// The answers go real part then imaginary part, first number then second. The result is the exact
// value the arrow must reach, even where the calculation rounds, and the labels are complete
// texts, not beginnings.
struct OperationCase {
    const char* action;
    std::vector<std::string> answers;
    ComputedComplex first, second, result;
    const char* firstLabel;
    const char* secondLabel;
    const char* resultLabel;
};

// A case reads as the calculation and its answers.
void printAnswers(const char* action, const std::vector<std::string>& answers, std::ostream* os) {
    *os << action;
    for (const std::string& answer : answers) *os << ' ' << answer;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. A failing case then prints as "addComplex 3 2 -1 4" instead of raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
    printAnswers(c.action, c.answers, os);
}

// Only ties the parameterised test to its cases. These run under the prefix Operations/, apart
// from the plain tests that share the name further down.
class OperationFigure : public testing::TestWithParam<OperationCase> {};

// The origin and scale are read from the axes and ticks first, so the arrows are judged against
// what a reader of the picture would measure, not against the figure's own internals.
TEST_P(OperationFigure, PutsEachArrowAtItsNumberOnOneScaleLabelledAsShown) {
    const OperationCase& c = GetParam();
    const std::optional<Figure> figure = figureAfter(c.action, c.answers);
    // Must stop the test here, because everything after it dereferences the figure.
    ASSERT_TRUE(figure && figure->drawable());
    expectSoundFigure(*figure);
    ASSERT_TRUE(labelNamed(*figure, "Re") && labelNamed(*figure, "Im"));
    const PagePoint origin = originOf(*figure);
    const double scale = scaleFromTicks(*figure, origin);
    const struct {
        const char* landmark;
        ComputedComplex z;
        const char* label;
    } tips[] = {{"tip z1", c.first, c.firstLabel},
                {"tip z2", c.second, c.secondLabel},
                {"tip result", c.result, c.resultLabel}};
    const std::vector<Segment> arrows = arrowsFrom(*figure, origin);
    for (const auto& tip : tips) {
        const Landmark* landmark = landmarkNamed(*figure, tip.landmark);
        ASSERT_TRUE(landmark) << tip.landmark;
        // For −1 + 4i the tip must lie one scale length left of the origin and four above it; the
        // imaginary part is subtracted because page y grows downwards.
        EXPECT_NEAR(landmark->at.x, origin.x + scale * tip.z.real, 0.01) << tip.landmark;
        EXPECT_NEAR(landmark->at.y, origin.y - scale * tip.z.imaginary, 0.01) << tip.landmark;
        const Label* label = labelNamed(*figure, tip.label);
        ASSERT_TRUE(label) << tip.label;
        // The label in the arrow's colour, readable, beside its tip.
        EXPECT_GE(contrastRatio(label->colour, WHITE), 4.5) << tip.label;
        // Zero in both directions when the box holds the tip, otherwise the distance to its
        // nearest edge or corner.
        const double dx =
            std::max({label->box.left - landmark->at.x, 0.0, landmark->at.x - label->box.right()});
        const double dy =
            std::max({label->box.top - landmark->at.y, 0.0, landmark->at.y - label->box.bottom()});
        EXPECT_LE(std::hypot(dx, dy), 40) << tip.label;
        // The end alone is not enough: when the same number is entered twice, two arrows share one
        // tip and only the colour tells them apart.
        const auto arrow = std::find_if(arrows.begin(), arrows.end(), [&](const Segment& s) {
            return distance(s.to, landmark->at) < 1e-9 && s.colour == label->colour;
        });
        ASSERT_NE(arrow, arrows.end()) << tip.label << ": no arrow of its colour to its tip";
    }
    // Three colours, the result's arrow the boldest.
    ASSERT_EQ(arrows.size(), 3u);
    // The count has just been asserted, so these three indexes exist. No case here has a zero
    // number, which would leave fewer arrows.
    EXPECT_NE(arrows[0].colour, arrows[1].colour);
    EXPECT_NE(arrows[1].colour, arrows[2].colour);
    EXPECT_NE(arrows[0].colour, arrows[2].colour);
    // Found by its tip, so the drawing order does not matter. This needs cases whose result
    // differs from both operands, as all of those below do.
    const Segment& result = *std::find_if(arrows.begin(), arrows.end(), [&](const Segment& s) {
        return s.to == landmarkNamed(*figure, "tip result")->at;
    });
    // An arrow as wide as the result's is accepted; only a wider one fails.
    for (const Segment& arrow : arrows) EXPECT_LE(arrow.width, result.width);
}

// The results follow by hand: (1 + 2i)(3 + i) = 3 + i + 6i − 2 = 1 + 7i, and (5 + 5i)/(1 + 2i) =
// (5 + 5i)(1 − 2i)/5 = (15 − 5i)/5 = 3 − i. Expected labels use the true minus sign and drop a
// coefficient of 1 before i as well as a zero real part.
INSTANTIATE_TEST_SUITE_P(
    Operations, OperationFigure,
    testing::Values(
        OperationCase{"addComplex",
                      {"3", "2", "-1", "4"},
                      {3, 2},
                      {-1, 4},
                      {2, 6},
                      "z\u2081 = 3 + 2i",
                      "z\u2082 = \u22121 + 4i",
                      "z\u2081 + z\u2082 = 2 + 6i"},
        OperationCase{"addComplex",
                      {"-250", "-120", "40", "-300"},
                      {-250, -120},
                      {40, -300},
                      {-210, -420},
                      "z\u2081 = \u2212250 \u2212 120i",
                      "z\u2082 = 40 \u2212 300i",
                      "z\u2081 + z\u2082 = \u2212210 \u2212 420i"},
        OperationCase{"multiplyComplex",
                      {"1", "2", "3", "1"},
                      {1, 2},
                      {3, 1},
                      {1, 7},
                      "z\u2081 = 1 + 2i",
                      "z\u2082 = 3 + i",
                      "z\u2081 \u00D7 z\u2082 = 1 + 7i"},
        // The same number twice: the labels of the two tips must still not overlap.
        OperationCase{"multiplyComplex",
                      {"-1", "1", "-1", "1"},
                      {-1, 1},
                      {-1, 1},
                      {0, -2},
                      "z\u2081 = \u22121 + i",
                      "z\u2082 = \u22121 + i",
                      "z\u2081 \u00D7 z\u2082 = \u22122i"},
        OperationCase{"divideComplex",
                      {"5", "5", "1", "2"},
                      {5, 5},
                      {1, 2},
                      {3, -1},
                      "z\u2081 = 5 + 5i",
                      "z\u2082 = 1 + 2i",
                      "z\u2081 / z\u2082 = 3 \u2212 i"},
        // Shown as whole parts, 0 − i: the arrow goes to the exact quotient all the same.
        OperationCase{"divideComplex",
                      {"3", "2", "-1", "4"},
                      {3, 2},
                      {-1, 4},
                      {5.0 / 17, -14.0 / 17},
                      "z\u2081 = 3 + 2i",
                      "z\u2082 = \u22121 + 4i",
                      "z\u2081 / z\u2082 = 5/17 \u2212 14i/17"},
        // A typed half is drawn where it was typed; the calculation worked on 2 + i.
        OperationCase{"multiplyComplex",
                      {"1,5", "1", "1", "1"},
                      {1.5, 1},
                      {1, 1},
                      {0.5, 2.5},
                      "z\u2081 = 1,5 + i",
                      "z\u2082 = 1 + i",
                      "z\u2081 \u00D7 z\u2082 = 0,5 + 2,5i"}));

// Angles are signed, anticlockwise positive. The result is the plain sum or difference of the
// other two and is not brought back into −180 to 180.
struct ArcCase {
    const char* action;
    std::vector<std::string> answers;
    double first, second, result;  // degrees, the result's as its arc turns
};

void PrintTo(const ArcCase& c, std::ostream* os) {
    printAnswers(c.action, c.answers, os);
}

class ArgumentArcs : public testing::TestWithParam<ArcCase> {};

// Each arc is checked twice: its span against the expected angle, turn included, and its end
// against the direction of the arrow.
TEST_P(ArgumentArcs, ShowTheArgumentsAddOrSubtract) {
    const ArcCase& c = GetParam();
    const std::optional<Figure> figure = figureAfter(c.action, c.answers);
    ASSERT_TRUE(figure && figure->drawable());
    expectSoundFigure(*figure);
    const PagePoint origin = originOf(*figure);
    const std::vector<Arc> arcs = arcsOf(*figure);
    ASSERT_EQ(arcs.size(), 3u);
    const struct {
        const char* landmark;
        const char* label;
        double degrees;
    } expected[] = {{"tip z1", "z\u2081 = ", c.first},
                    {"tip z2", "z\u2082 = ", c.second},
                    {"tip result", "z\u2081 ", c.result}};
    std::vector<double> radii;
    for (const auto& [name, start, degrees] : expected) {
        const Landmark* tip = landmarkNamed(*figure, name);
        const Label* label = labelStarting(*figure, start);
        ASSERT_TRUE(tip && label) << name;
        // The shared colour is what ties an arc to its label, and so to its number.
        const auto arc = std::find_if(arcs.begin(), arcs.end(),
                                      [&](const Arc& a) { return a.colour == label->colour; });
        ASSERT_NE(arc, arcs.end()) << name << ": no arc of its colour";
        EXPECT_EQ(arc->centre, origin);
        EXPECT_DOUBLE_EQ(arc->startDegrees, 0) << name << ": from the real axis";
        EXPECT_NEAR(arc->spanDegrees, degrees, 1e-9) << name;
        // Its end lies on the arrow, whichever turn it takes.
        const double toTip =
            std::atan2(origin.y - tip->at.y, tip->at.x - origin.x) * 180 / std::numbers::pi;
        // atan2 stays within a half turn, so the two angles may differ by a full one. A span of
        // 270 against a tip at −90 leaves remainder(360, 360) = 0.
        EXPECT_NEAR(std::remainder(arc->spanDegrees - toTip, 360), 0, 1e-6) << name;
        radii.push_back(arc->radius);
    }
    // All the arcs start on the real axis around one centre, so equal radii would draw one over
    // another.
    EXPECT_NE(radii[0], radii[1]);
    EXPECT_NE(radii[1], radii[2]);
    EXPECT_NE(radii[0], radii[2]);
}

// About 63.43° and 18.43°, kept unrounded because spans are compared to 1e-9. Their sum, 81.87°,
// is the argument of 1 + 7i.
const double ARG_1_2 = std::atan2(2, 1) * 180 / std::numbers::pi;
const double ARG_3_1 = std::atan2(1, 3) * 180 / std::numbers::pi;

// The third case ends at 45° − 63.43° = −18.43°, the argument of 3 − i. In the last, 135° − (−45°)
// = 180°, and the quotient is indeed −1.
INSTANTIATE_TEST_SUITE_P(
    ProductsAndQuotients, ArgumentArcs,
    testing::Values(
        ArcCase{"multiplyComplex", {"1", "2", "3", "1"}, ARG_1_2, ARG_3_1, ARG_1_2 + ARG_3_1},
        // 135° + 135° = 270°: the product's arc goes on past the half turn to −2i.
        ArcCase{"multiplyComplex", {"-1", "1", "-1", "1"}, 135, 135, 270},
        ArcCase{"divideComplex", {"5", "5", "1", "2"}, 45, ARG_1_2, 45 - ARG_1_2},
        ArcCase{"divideComplex", {"-1", "1", "1", "-1"}, 135, -45, 180}));

// The argument of a sum is not the sum of the arguments, so arcs would suggest a rule that does
// not hold.
TEST(OperationFigure, DrawsNoArcsForASum) {
    const std::optional<Figure> figure = figureAfter("addComplex", {"3", "2", "-1", "4"});
    ASSERT_TRUE(figure);
    EXPECT_TRUE(arcsOf(*figure).empty());
}

struct ExtremeCase {
    const char* action;
    std::vector<std::string> answers;
    std::vector<const char*> labels;
    int arrows;  // drawn from the origin; a zero is a dot there instead
    bool lengthened;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
    printAnswers(c.action, c.answers, os);
}

class ExtremeOperation : public testing::TestWithParam<ExtremeCase> {};

// Covers numbers of very unequal size and zeros, where a strictly scaled arrow would vanish or
// have no direction.
TEST_P(ExtremeOperation, StillShowsEveryNumber) {
    const ExtremeCase& c = GetParam();
    const std::optional<Figure> figure = figureAfter(c.action, c.answers);
    ASSERT_TRUE(figure && figure->drawable());
    expectSoundFigure(*figure);
    const PagePoint origin = originOf(*figure);
    for (const char* text : c.labels) EXPECT_TRUE(labelNamed(*figure, text)) << text;
    const std::vector<Segment> arrows = arrowsFrom(*figure, origin);
    EXPECT_EQ(arrows.size(), static_cast<std::size_t>(c.arrows));
    // However small at this scale, an arrow stays long enough to be seen past its head.
    for (const Segment& arrow : arrows) EXPECT_GE(distance(arrow.from, arrow.to), 15);
    // Zeros are included: their landmark must exist and carry a dot although no arrow leads to it.
    for (const char* name : {"tip z1", "tip z2", "tip result"}) {
        const Landmark* tip = landmarkNamed(*figure, name);
        ASSERT_TRUE(tip) << name;
        // Each tip has a filled dot of the landmark's colour on it.
        bool dotted = false;
        // Several dots may lie in the picture, so one that fits is enough. It must reach at least
        // 3 units beyond the tip on every side.
        for (const Shape& shape : figure->shapes)
            if (const auto* dot = std::get_if<Circle>(&shape))
                dotted |=
                    dot->fill == tip->colour && distance(dot->centre, tip->at) + 3 <= dot->radius;
        EXPECT_TRUE(dotted) << name;
    }
    // Compared both ways: the description must mention a lengthened arrow when the case has one
    // and must stay silent otherwise.
    EXPECT_EQ(figure->description.find("allongée") != std::string::npos, c.lengthened);
}

// In 0 + (3 + 4i) the second number and the sum share a tip, giving two arrows, and 0 × 0 gives
// none. 32767 − 32768 = −1 in both parts leaves a tiny result between two huge operands.
INSTANTIATE_TEST_SUITE_P(
    Extremes, ExtremeOperation,
    testing::Values(ExtremeCase{"addComplex",
                                {"1", "0", "30000", "0"},
                                {"z\u2081 = 1", "z\u2082 = 30\u202F000",
                                 "z\u2081 + z\u2082 = 30\u202F001"},
                                3,
                                true},
                    ExtremeCase{"addComplex",
                                {"0", "0", "3", "4"},
                                {"z\u2081 = 0", "z\u2082 = 3 + 4i", "z\u2081 + z\u2082 = 3 + 4i"},
                                2,
                                false},
                    ExtremeCase{"multiplyComplex",
                                {"0", "0", "0", "0"},
                                {"z\u2081 = 0", "z\u2082 = 0", "z\u2081 \u00D7 z\u2082 = 0"},
                                0,
                                false},
                    ExtremeCase{"addComplex",
                                {"32767", "32767", "-32768", "-32768"},
                                {"z\u2081 = 32\u202F767 + 32\u202F767i",
                                 "z\u2082 = \u221232\u202F768 \u2212 32\u202F768i",
                                 "z\u2081 + z\u2082 = \u22121 \u2212 i"},
                                3,
                                true},
                    ExtremeCase{"divideComplex",
                                {"1", "0", "0", "-1"},
                                {"z\u2081 = 1", "z\u2082 = \u2212i", "z\u2081 / z\u2082 = i"},
                                3,
                                false}));

// The calculation still leaves an outcome in these cases, as figureAfter expects; it is the figure
// alone that is absent.
TEST(OperationFigure, IsNoneWithoutAnAnswer) {
    // Division by zero ends the calculation without an answer; so does a part too large.
    EXPECT_FALSE(figureAfter("divideComplex", {"1", "1", "0", "0"}));
    EXPECT_FALSE(figureAfter("addComplex", {"40000", "0", "1", "1"}));
}

// A part read back as a sixty-digit fraction, as only a hand-edited journal holds: its label is
// rounded, said with ≈, and still fits the picture.
TEST(OperationFigure, RoundsAPartTooLongForItsLabel) {
    // Filled in by hand and passed straight to complexOperationFigure, without playing a
    // calculation.
    ComplexOperationOutcome found;
    found.operation = ComplexOperationOutcome::Operation::Sum;
    const std::string sixties(58, '6');
    found.real1 = {"1,5", Rational{"3", "2"}, 2};
    // The denominator has sixty digits, close to 6.67 × 10⁵⁹, so the fraction is about −1.5 ×
    // 10⁻⁶⁰. The expected label follows this fraction and not the differing "-0,5" or 0 beside it.
    found.imaginary1 = {"-0,5", Rational{"-1", sixties + "62"}, 0};
    found.real2 = {"1", Rational{"1", "1"}, 1};
    found.imaginary2 = {"1", Rational{"1", "1"}, 1};
    found.exactReal = Rational{"3", "1"};
    found.exactImaginary = Rational{"1", "1"};
    found.shownReal = 3;
    found.shownImaginary = 1;
    const std::optional<Figure> figure =
        complexOperationFigure(Ending::Answered, found, FRENCH_FORMAT);
    ASSERT_TRUE(figure && figure->drawable());
    expectSoundFigure(*figure);
    EXPECT_TRUE(labelNamed(*figure,
                           "z\u2081 \u2248 1,5 \u2212 1,50000000000000 \u00D7 "
                           "10\u207B\u2076\u2070i"));
}

TEST(OperationFigure, SaysSoWhereHandMadePartsCannotBeDrawn) {
    // Not a number, infinity, and a finite value far too large: in each case a figure is still
    // returned, but one that is not drawable.
    for (const double part : {std::nan(""), HUGE_VAL, 1e300}) {
        ComplexOperationOutcome found;
        found.real1 = {"x", std::nullopt, part};
        found.imaginary1 = {"1", std::nullopt, 1};
        found.real2 = {"1", std::nullopt, 1};
        found.imaginary2 = {"1", std::nullopt, 1};
        found.shownReal = 1;
        found.shownImaginary = 1;
        const std::optional<Figure> figure =
            complexOperationFigure(Ending::Answered, found, FRENCH_FORMAT);
        ASSERT_TRUE(figure) << part;
        EXPECT_FALSE(figure->drawable()) << part;
        expectSoundFigure(*figure);
        // The same contents give no figure at all once the ending is not an answer.
        EXPECT_FALSE(complexOperationFigure(Ending::Overflow, found, FRENCH_FORMAT));
    }
}

// The degrees are rounded and signed, anticlockwise positive; exactly 0 stands for a number whose
// argument gets no arc.
struct ModulusCase {
    std::vector<std::string> answers;
    ComputedComplex z;
    const char* number;
    const char* modulus;
    const char* argument;
    double degrees;
};

void PrintTo(const ModulusCase& c, std::ostream* os) {
    printAnswers("modulusAndArgument", c.answers, os);
}

class ModulusArgumentFigure : public testing::TestWithParam<ModulusCase> {};

// Position comes first, as for the operations, then each label is tied to the part of the drawing
// it describes: the modulus to the arrow's middle, the argument to the middle of its arc.
TEST_P(ModulusArgumentFigure, MarksTheModulusAlongTheArrowAndTheArgumentAsAnArc) {
    const ModulusCase& c = GetParam();
    const std::optional<Figure> figure = figureAfter("modulusAndArgument", c.answers);
    ASSERT_TRUE(figure && figure->drawable());
    expectSoundFigure(*figure);
    const PagePoint origin = originOf(*figure);
    const double scale = scaleFromTicks(*figure, origin);
    const Landmark* tip = landmarkNamed(*figure, "tip z");
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->at.x, origin.x + scale * c.z.real, 0.01);
    EXPECT_NEAR(tip->at.y, origin.y - scale * c.z.imaginary, 0.01);
    ASSERT_EQ(arrowsFrom(*figure, origin).size(), 1u);
    EXPECT_TRUE(labelNamed(*figure, c.number)) << c.number;

    const Label* modulus = labelNamed(*figure, c.modulus);
    ASSERT_TRUE(modulus) << c.modulus;
    const PagePoint middle{(origin.x + tip->at.x) / 2, (origin.y + tip->at.y) / 2};
    EXPECT_LE(gap(modulus->box, middle), 40) << "the modulus beside the arrow";

    const Label* argument = labelNamed(*figure, c.argument);
    ASSERT_TRUE(argument) << c.argument;
    const std::vector<Arc> arcs = arcsOf(*figure);
    // A positive real number has no angle to sweep. Its label "arg z = 0" is still required, which
    // is why it is looked up before this return.
    if (c.degrees == 0) {
        EXPECT_TRUE(arcs.empty());
        return;
    }
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].centre, origin);
    EXPECT_DOUBLE_EQ(arcs[0].startDegrees, 0);
    // The tolerance matches the rounding of the cases: the argument of 2 + 3i is 56.3099°, written
    // there as 56.31.
    EXPECT_NEAR(arcs[0].spanDegrees, c.degrees, 0.01);
    EXPECT_EQ(arcs[0].colour, argument->colour);
    // The point halfway along the arc, in radians for the cosine and sine. For −135° the half is
    // −67.5°, whose negative sine puts the point below the real axis.
    const double half = c.degrees / 2 * std::numbers::pi / 180;
    const PagePoint onArc{origin.x + arcs[0].radius * std::cos(half),
                          origin.y - arcs[0].radius * std::sin(half)};
    EXPECT_LE(gap(argument->box, onArc), 30) << "the angle beside its arc";
}

// Familiar angles are labelled as fractions of π with "=", others as rounded degrees with "≈". A
// negative real number takes +180°, not −180°. In the last case 32767² + 1 = 1073676290 stays
// under the root, and the argument is −1/32767 radian, about −0.0017°.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ModulusArgumentFigure,
    testing::Values(
        ModulusCase{
            {"2", "3"}, {2, 3}, "z = 2 + 3i", "|z| = \u221A13", "arg z \u2248 56,3\u00B0", 56.31},
        ModulusCase{{"-3", "4"},
                    {-3, 4},
                    "z = \u22123 + 4i",
                    "|z| = 5",
                    "arg z \u2248 126,9\u00B0",
                    126.87},
        ModulusCase{{"1", "1"}, {1, 1}, "z = 1 + i", "|z| = \u221A2", "arg z = \u03C0/4", 45},
        ModulusCase{{"-2", "-2"},
                    {-2, -2},
                    "z = \u22122 \u2212 2i",
                    "|z| = 2\u221A2",
                    "arg z = \u22123\u03C0/4",
                    -135},
        ModulusCase{{"-5", "0"}, {-5, 0}, "z = \u22125", "|z| = 5", "arg z = \u03C0", 180},
        ModulusCase{{"0", "-3"}, {0, -3}, "z = \u22123i", "|z| = 3", "arg z = \u2212\u03C0/2", -90},
        ModulusCase{{"4", "0"}, {4, 0}, "z = 4", "|z| = 4", "arg z = 0", 0},
        ModulusCase{{"32767", "-1"},
                    {32767, -1},
                    "z = 32767 \u2212 i",
                    "|z| = \u221A1\u202F073\u202F676\u202F290",
                    "arg z \u2248 \u22120,0017\u00B0",
                    -0.0017}));

// As with a division by zero, an outcome is still expected from the calculation, and only the
// figure is missing.
TEST(ModulusArgumentFigure, IsNoneWithoutAnAnswer) {
    // z = 0 has no argument: the calculation stops.
    EXPECT_FALSE(figureAfter("modulusAndArgument", {"0", "0"}));
}

}  // namespace
}  // namespace kalimbra

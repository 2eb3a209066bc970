// The orbit to scale: the Earth and the orbit in proportion, the worked-out quantity drawn where
// it acts and named with the number the answer showed, and a plain note for impossible orbits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "support/figure_checks.h"

namespace kalimbra {
namespace {

using namespace figure_checks;

// Recorded satellite calculations are turned into figures, and the geometry is measured back from
// the shapes. A landmark gives a point and a colour; orbitOf, earthOf and the tests use both to
// pick out the shape it belongs to, then compare radii, directions and bar heights with the
// physics. Most tests are parameterised by a Case, which figureFor runs and draws. Three results
// are kept apart: a drawing, a figure that is not drawable, and no figure at all. Lengths in the
// calculations are in metres, the radius here included, while those in figures are in page units.
constexpr double EARTH_RADIUS = 6.4e6;

// One calculation and the answers typed into it, in the order they are asked for.
struct Case {
    const char* action;
    std::vector<std::string> answers;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the case in its messages
// instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.action;
    for (const std::string& answer : c.answers) *out << " " << answer;
}

CalculationRecord recorded(const Case& c) {
    std::vector<std::string> answers = c.answers;
    // Every run gets this further answer after the case's own, so the tables can leave it out.
    answers.push_back("Hubble");
    return recordedCalculation(c.action, answers, FRENCH_FORMAT);
}

// Empty both when the calculation left no outcome and when its outcome has no figure; a test that
// must tell these apart has to look at the record itself.
std::optional<Figure> figureFor(const Case& c) {
    const CalculationRecord record = recorded(c);
    return record.outcome ? figureOf(*record.outcome, FRENCH_FORMAT) : std::nullopt;
}

double distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Copies of all shapes of one kind, in painting order, so they stay valid after the figure is
// gone. The template parameter hides the variant type of the same name inside this function.
template <typename Shape>
std::vector<Shape> shapesOf(const Figure& figure) {
    std::vector<Shape> found;
    for (const auto& shape : figure.shapes)
        if (const auto* one = std::get_if<Shape>(&shape)) found.push_back(*one);
    return found;
}

// The stroked circle the "orbit" landmark lies on.
std::optional<Circle> orbitOf(const Figure& figure) {
    const Landmark* mark = landmarkNamed(figure, "orbit");
    if (!mark) return std::nullopt;
    // The colour alone could match another circle, so the landmark must also lie on the ring
    // itself, its distance from the centre equal to the radius.
    for (const Circle& circle : shapesOf<Circle>(figure))
        if (circle.stroke == mark->colour &&
            std::abs(distance(circle.centre, mark->at) - circle.radius) < 1e-6)
            return circle;
    return std::nullopt;
}

// The filled disc holding the "earth" landmark in its colour.
std::optional<Circle> earthOf(const Figure& figure) {
    const Landmark* mark = landmarkNamed(figure, "earth");
    if (!mark) return std::nullopt;
    // The landmark must be at least 3 units inside the rim, where the fill is certain to show. A
    // disc of radius below 3 can never match.
    for (const Circle& circle : shapesOf<Circle>(figure))
        if (circle.fill == mark->colour && distance(circle.centre, mark->at) <= circle.radius - 3)
            return circle;
    return std::nullopt;
}

// The number written after "name = " up to the next no-break space.
std::string numberIn(const Label& label) {
    // The label must contain " = ", as the position found is used unchecked. In "h = 400 km" it is
    // found at 1, the number starts at 1 + 3 = 4, and the copy ends at the no-break space before
    // the unit. Without such a space the rest of the text is taken.
    const std::string text = label.text();
    const std::size_t start = text.find(" = ") + 3;
    return text.substr(start, text.find("\u00A0", start) - start);
}

// ---------------------------------------------------------------------------------------------

class EveryOrbit : public testing::TestWithParam<Case> {};

TEST_P(EveryOrbit, IsSoundWithTheOrbitStrokedWideAndEveryLabelReadableOffIt) {
    const std::optional<Figure> figure = figureFor(GetParam());
    ASSERT_TRUE(figure);
    expectSoundFigure(*figure);
    ASSERT_TRUE(figure->drawable());
    const std::optional<Circle> orbit = orbitOf(*figure);
    ASSERT_TRUE(orbit);
    EXPECT_GE(orbit->width, 4);
    // May be empty: when the orbit's radius was given directly, no Earth is drawn.
    const std::optional<Circle> earth = earthOf(*figure);
    for (const Label* label : labelsOf(*figure)) {
        // Wholly inside the orbit's stroke or wholly outside it, never written across it.
        const PageBox& box = label->box;
        // The label's least and greatest distance from the orbit's centre, which together tell
        // whether it crosses the ring.
        double nearest = INFINITY;
        double farthest = 0;
        for (const PagePoint corner : {PagePoint{box.left, box.top},
                                       {box.right(), box.top},
                                       {box.left, box.bottom()},
                                       {box.right(), box.bottom()}}) {
            // The point of a box farthest from any given point is one of its corners, so four are
            // enough.
            farthest = std::max(farthest, distance(orbit->centre, corner));
        }
        // The nearest point may lie on a side, so corners will not do. Each axis gives the gap to
        // the box, or 0 when the centre is level with it: a centre at x = 100 and a box starting
        // at 130 give 30, and with 40 the other way the distance is 50.
        const double dx =
            std::max({box.left - orbit->centre.x, 0.0, orbit->centre.x - box.right()});
        const double dy =
            std::max({box.top - orbit->centre.y, 0.0, orbit->centre.y - box.bottom()});
        nearest = std::hypot(dx, dy);
        // The stroke lies half on each side of the radius. With radius 100 and width 4 it covers
        // 98 to 102, so a label must end by 98 or start from 102.
        const double inner = orbit->radius - orbit->width / 2;
        const double outer = orbit->radius + orbit->width / 2;
        EXPECT_TRUE(farthest <= inner || nearest >= outer) << label->text();
        // The label's centre decides which background it is judged against, the Earth's fill or
        // the white page.
        const bool onEarth = earth && distance(earth->centre, box.centre()) < earth->radius;
        const Colour under = onEarth ? *earth->fill : Colour{255, 255, 255};
        EXPECT_GE(contrastRatio(label->colour, under), 4.5) << label->text();
        EXPECT_GE(label->size, 11);
    }
}

// The altitudes run from the ground to far beyond any real satellite. For computeAcceleration the
// first answer chooses what is given: after 0 comes an altitude, after 1 two numbers, the second
// being the orbit's radius.
INSTANTIATE_TEST_SUITE_P(
    SatelliteFigure, EveryOrbit,
    testing::Values(Case{"computeSpeed", {"400000"}}, Case{"computeSpeed", {"0"}},
                    Case{"computeSpeed", {"35786000"}}, Case{"computeSpeed", {"1000000000"}},
                    Case{"computeAltitude", {"7670"}}, Case{"computeAltitude", {"1000"}},
                    Case{"computePeriod", {"35786000"}}, Case{"computePeriod", {"1E12"}},
                    Case{"computeEnergies", {"1000", "400000"}},
                    Case{"computeEnergies", {"0,001", "1000000000"}},
                    Case{"computeAcceleration", {"0", "400000"}},
                    Case{"computeAcceleration", {"0", "1000000000"}},
                    Case{"computeAcceleration", {"1", "7000", "7000000"}},
                    Case{"computeAcceleration", {"1", "1E+100", "1E+300"}}));

// ---------------------------------------------------------------------------------------------

struct ScaleCase {
    // The altitude that goes with it is written by hand, so it must agree with the answers; the
    // test does not take it from the figure.
    Case calculation;
    double altitude;  // metres
};

// Only the calculation is shown, as the altitude already appears among its answers.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    PrintTo(c.calculation, out);
}

class EarthScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(EarthScale, KeepsTheDiscAndTheOrbitInProportionOrSaysByHowMuchItIsEnlarged) {
    const std::optional<Figure> figure = figureFor(GetParam().calculation);
    ASSERT_TRUE(figure);
    expectSoundFigure(*figure);
    const std::optional<Circle> orbit = orbitOf(*figure);
    const std::optional<Circle> earth = earthOf(*figure);
    ASSERT_TRUE(orbit && earth);
    // A shared centre is needed before the two radii can be compared as a proportion.
    EXPECT_EQ(orbit->centre, earth->centre);
    EXPECT_GE(earth->radius, 10) << "a speck no one sees";
    // 400 km up, this is 6.4 / 6.8, about 0.94. At 1e9 m it is about 0.0064: on an orbit drawn 200
    // wide from the centre the Earth would be 1.3 units, so it must be enlarged about 8 times to
    // reach the 10 asked for above.
    const double toScale = EARTH_RADIUS / (EARTH_RADIUS + GetParam().altitude);
    const double drawn = earth->radius / orbit->radius;
    // Without this label the disc must be exactly to scale; with it, the disc may be larger only
    // by the factor stated.
    const Label* enlarged = labelHolding(*figure, "Terre agrandie ×");
    if (!enlarged) {
        EXPECT_NEAR(drawn, toScale, 1e-9);
    } else {
        // The sign × takes two bytes in UTF-8, hence the 2. std::stod stops by itself after the
        // number.
        const double factor = std::stod(enlarged->text().substr(enlarged->text().find("×") + 2));
        EXPECT_GT(factor, 1);
        // The tolerance is tight enough that the factor written must be the one used for drawing,
        // not a rounded version of it.
        EXPECT_NEAR(drawn, factor * toScale, 1e-9);
        EXPECT_NE(figure->description.find("agrandie"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(SatelliteFigure, EarthScale,
                         testing::Values(ScaleCase{{"computeSpeed", {"400000"}}, 4e5},
                                         ScaleCase{{"computeSpeed", {"0"}}, 0},
                                         ScaleCase{{"computePeriod", {"35786000"}}, 3.5786e7},
                                         ScaleCase{{"computeEnergies", {"1000", "35786000"}},
                                                   3.5786e7},
                                         ScaleCase{{"computeSpeed", {"1000000000"}}, 1e9},
                                         ScaleCase{{"computeAcceleration", {"0", "1E12"}}, 1e12}));

// ---------------------------------------------------------------------------------------------

struct NamingCase {
    Case calculation;
    const char* name;  // the label "name = number unit" whose number the answer showed
};

void PrintTo(const NamingCase& c, std::ostream* out) {
    PrintTo(c.calculation, out);
}

class Naming : public testing::TestWithParam<NamingCase> {};

TEST_P(Naming, WritesTheNumberTheAnswerShowed) {
    // The record is kept, instead of calling figureFor, because the answer's message is needed
    // beside the outcome.
    const CalculationRecord record = recorded(GetParam().calculation);
    ASSERT_TRUE(record.outcome);
    const std::optional<Figure> figure = figureOf(*record.outcome, FRENCH_FORMAT);
    ASSERT_TRUE(figure);
    // With " = " added, the name "E" cannot match the label of "Ep" or "Ec".
    const Label* label = labelHolding(*figure, std::string{GetParam().name} + " = ");
    ASSERT_TRUE(label) << GetParam().name;
    std::string number = numberIn(*label);
    // The figure writes the true minus sign, three bytes in UTF-8, while the message is searched
    // with a plain hyphen.
    if (number.starts_with("−")) number.replace(0, 3, "-");
    EXPECT_NE(record.lastMessage().find(number), std::string::npos)
        << label->text() << " | " << record.lastMessage();
    EXPECT_NE(figure->description.find(GetParam().name), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    SatelliteFigure, Naming,
    testing::Values(NamingCase{{"computeSpeed", {"400000"}}, "v"},
                    NamingCase{{"computeAltitude", {"7670"}}, "h"},
                    NamingCase{{"computePeriod", {"400000"}}, "T"},
                    NamingCase{{"computeEnergies", {"1000", "400000"}}, "Ep"},
                    NamingCase{{"computeEnergies", {"1000", "400000"}}, "Ec"},
                    NamingCase{{"computeEnergies", {"1000", "400000"}}, "E"},
                    NamingCase{{"computeAcceleration", {"0", "400000"}}, "a"},
                    NamingCase{{"computeAcceleration", {"1", "7000", "7000000"}}, "a"}));

TEST(SatelliteFigure, MarksTheAltitudeAndTheEarthRadiusInKilometres) {
    const std::optional<Figure> figure = figureFor({"computeSpeed", {"400000"}});
    ASSERT_TRUE(figure);
    // The altitude was typed in metres and the Earth's radius is held in metres, so both labels
    // also check the conversion: 400000 becomes 400 and 6.4e6 becomes 6400.
    const Label* height = labelNamed(*figure, "h = 400\u00A0km");
    const Label* radius = labelNamed(*figure, "R = 6400\u00A0km");
    ASSERT_TRUE(height && radius);
    const std::optional<Circle> orbit = orbitOf(*figure);
    ASSERT_TRUE(orbit);
    // h beside the orbit, R within it.
    EXPECT_LT(distance(height->box.centre(), orbit->centre), orbit->radius + 30);
    // Only the label's centre is compared; that no label touches the stroke is checked in
    // EveryOrbit.
    EXPECT_LT(distance(radius->box.centre(), orbit->centre), orbit->radius);
}

TEST(SatelliteFigure, GivesTheLongPeriodInHoursAndMinutesToo) {
    // 86 014,9 s: 23 h 53 min 35 s.
    const std::optional<Figure> figure = figureFor({"computePeriod", {"35786000"}});
    ASSERT_TRUE(figure);
    // The label rounds to the nearest minute: 35 s is more than half, so 53 min becomes 54.
    EXPECT_TRUE(labelHolding(*figure, "23\u00A0h 54\u00A0min"));
}

// ---------------------------------------------------------------------------------------------

struct ArrowCase {
    Case calculation;
    bool towardsCentre;  // otherwise along the orbit, anticlockwise
};

void PrintTo(const ArrowCase& c, std::ostream* out) {
    PrintTo(c.calculation, out);
}

class Arrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(Arrow, StartsAtTheSatelliteAndPointsWhereTheQuantityActs) {
    const std::optional<Figure> figure = figureFor(GetParam().calculation);
    ASSERT_TRUE(figure);
    const Landmark* tip = landmarkNamed(*figure, "arrow tip");
    const std::optional<Circle> orbit = orbitOf(*figure);
    ASSERT_TRUE(tip && orbit);
    // Several segments may have a head and the same colour, so the one ending closest to the
    // landmark is taken.
    std::optional<Segment> arrow;
    for (const Segment& segment : shapesOf<Segment>(*figure))
        if (segment.head && segment.colour == tip->colour &&
            (!arrow || distance(segment.to, tip->at) < distance(arrow->to, tip->at)))
            arrow = segment;
    ASSERT_TRUE(arrow);
    // The landmark may be up to one stroke width away from the segment's end.
    EXPECT_LE(distance(arrow->to, tip->at), arrow->width + 1e-9) << "inside the head";
    // The satellite: a dot on the orbit, the arrow leaving from it.
    std::optional<PagePoint> satellite;
    // The satellite has no landmark of its own and is known by its place: a filled circle whose
    // centre is on the orbit. The Earth's disc, centred within the orbit, does not qualify.
    for (const Circle& circle : shapesOf<Circle>(*figure))
        if (circle.fill && std::abs(distance(circle.centre, orbit->centre) - orbit->radius) < 1e-6)
            satellite = circle.centre;
    ASSERT_TRUE(satellite);
    EXPECT_LE(distance(arrow->from, *satellite), 10);
    const double ax = arrow->to.x - arrow->from.x;
    const double ay = arrow->to.y - arrow->from.y;
    // The vector from the orbit's centre outwards to the satellite, against which the arrow's
    // direction is measured.
    const double rx = satellite->x - orbit->centre.x;
    const double ry = satellite->y - orbit->centre.y;
    // The product of the two lengths is the largest value the dot product can reach, so it serves
    // as the measure for the tolerances too.
    const double along = std::hypot(ax, ay) * std::hypot(rx, ry);
    if (GetParam().towardsCentre) {
        // The dot product equals minus the product of the lengths only when the arrow points
        // straight back at the centre: outward (100, 0) and arrow (-30, 0) give -3000.
        EXPECT_NEAR(ax * rx + ay * ry, -along, 1e-6 * along);
    } else {
        EXPECT_NEAR(ax * rx + ay * ry, 0, 1e-6 * along) << "tangent";
        // Anticlockwise as the page is seen (y down): the cross product is negative.
        EXPECT_LT(rx * ay - ry * ax, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SatelliteFigure, Arrow,
    testing::Values(ArrowCase{{"computeSpeed", {"400000"}}, false},
                    ArrowCase{{"computeAltitude", {"7670"}}, false},
                    ArrowCase{{"computeAcceleration", {"0", "400000"}}, true},
                    ArrowCase{{"computeAcceleration", {"1", "7000", "7000000"}}, true}));

TEST(SatelliteFigure, DrawsTheGivenRadiusWithoutClaimingWhereTheEarthIs) {
    const std::optional<Figure> figure =
        figureFor({"computeAcceleration", {"1", "7000", "7000000"}});
    ASSERT_TRUE(figure);
    // The distance given is measured from the centre of the orbit and the Earth's radius plays no
    // part, so neither the disc nor its label may appear.
    EXPECT_FALSE(landmarkNamed(*figure, "earth"));
    EXPECT_FALSE(labelHolding(*figure, "R = "));
    EXPECT_TRUE(labelNamed(*figure, "r = 7000000\u00A0m"));
}

// ---------------------------------------------------------------------------------------------

TEST(SatelliteFigure, DrawsNegativeEnergiesDownAndInProportion) {
    const std::optional<Figure> figure = figureFor({"computeEnergies", {"1000", "400000"}});
    ASSERT_TRUE(figure);
    expectSoundFigure(*figure);
    // Ep = −2 Ec and E = −Ec.
    const std::vector<std::pair<const char*, double>> expected{
        {"bar Ep", -2}, {"bar Ec", 1}, {"bar E", -1}};
    // Filled in the order of the names above, which the indices below rely on: 0 is Ep, 1 is Ec, 2
    // is E.
    std::vector<PageBox> bars;
    for (const auto& [name, share] : expected) {
        const Landmark* mark = landmarkNamed(*figure, name);
        ASSERT_TRUE(mark) << name;
        std::optional<PageBox> bar;
        // The last rectangle painted with the landmark's colour and around its point is the bar.
        for (const Rectangle& rectangle : shapesOf<Rectangle>(*figure))
            if (rectangle.fill == mark->colour && rectangle.box.contains(mark->at))
                bar = rectangle.box;
        ASSERT_TRUE(bar) << name;
        bars.push_back(*bar);
    }
    const double zero = bars[1].bottom();  // Ec, positive, stands on the zero line
    // Page coordinates grow downwards, so a negative bar has its top on the zero line and a
    // positive one its bottom.
    EXPECT_DOUBLE_EQ(bars[0].top, zero);
    EXPECT_DOUBLE_EQ(bars[2].top, zero);
    // Heights carry no sign: the direction is checked above by the zero line, the share here.
    EXPECT_NEAR(bars[0].height, 2 * bars[1].height, 1e-6);
    EXPECT_NEAR(bars[2].height, bars[1].height, 1e-6);
    // Each value level with its bar's end, the minus sign a true one.
    const Label* potential = labelHolding(*figure, "Ep = −");
    ASSERT_TRUE(potential);
    // One label height of play is allowed between the value and the end of its bar.
    EXPECT_NEAR(potential->box.centre().y, bars[0].bottom(), potential->box.height);
    const Label* kinetic = labelHolding(*figure, "Ec = ");
    ASSERT_TRUE(kinetic);
    EXPECT_NEAR(kinetic->box.centre().y, bars[1].top, kinetic->box.height);
}

// ---------------------------------------------------------------------------------------------

class Impossible : public testing::TestWithParam<Case> {};

TEST_P(Impossible, GetsAPlainNoteInsteadOfABrokenDrawing) {
    const std::optional<Figure> figure = figureFor(GetParam());
    ASSERT_TRUE(figure);
    expectSoundFigure(*figure);
    // The calculation gave an outcome with a figure, so the reader still gets something, but it
    // must not be marked as a drawing.
    EXPECT_FALSE(figure->drawable());
}

// These inputs do lead to an outcome. An altitude of -1000000 leaves 5.4e6 m to the centre, a
// distance the formulas accept although it is inside the Earth. The last two give a negative
// radius and a speed of zero or less than an orbit can have.
INSTANTIATE_TEST_SUITE_P(
    SatelliteFigure, Impossible,
    testing::Values(Case{"computeSpeed", {"-1000000"}},        // under the ground
                    Case{"computePeriod", {"-100"}},           //
                    Case{"computeAltitude", {"9000"}},         // faster than a grazing orbit
                    Case{"computeSpeed", {"1E300"}},           // the Earth would need ×10²⁹³
                    Case{"computeEnergies", {"0", "400000"}},  // no mass, no energy
                    Case{"computeEnergies", {"-5", "400000"}},
                    Case{"computeAcceleration", {"1", "7000", "-7000000"}},
                    Case{"computeAcceleration", {"1", "0", "7000000"}}));

TEST(SatelliteFigure, NotesAnAltitudeThatIsNoNumber) {
    Outcome outcome;
    outcome.ending = Ending::Answered;
    SatelliteOutcome found;
    found.quantity = SatelliteOutcome::Quantity::Speed;
    // The outcome is put together by hand to carry an infinite altitude. The other values are
    // finite, with a speed of 0, the limit for an endless distance.
    found.inputs = {{"d", "m", {"?", std::nullopt, std::numeric_limits<double>::infinity()}}};
    found.constants = {{"R", "m", EARTH_RADIUS}};
    found.results = {{"v", "m/s", 0}};
    outcome.found = found;
    const std::optional<Figure> figure = figureOf(outcome, FRENCH_FORMAT);
    ASSERT_TRUE(figure);
    expectSoundFigure(*figure);
    EXPECT_FALSE(figure->drawable());
}

class NoFigure : public testing::TestWithParam<Case> {};

TEST_P(NoFigure, ForAFailureOrAChoiceThatComputedNothing) {
    // Either the run left no outcome or its outcome has no figure; both count here.
    EXPECT_FALSE(figureFor(GetParam()));
}

// An altitude of -6400000 puts the satellite at the Earth's centre, distance 0, and -7000000 makes
// the distance -600000, so no speed can be worked out for either.
INSTANTIATE_TEST_SUITE_P(SatelliteFigure, NoFigure,
                         testing::Values(Case{"computeSpeed", {"-6400000"}},
                                         Case{"computeSpeed", {"-7000000"}},
                                         Case{"computeAltitude", {"0"}},
                                         Case{"computeSpeed", {"abc"}},
                                         Case{"computeAcceleration", {"2"}}));

}  // namespace
}  // namespace kalimbra

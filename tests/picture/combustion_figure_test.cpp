// The picture of a balanced combustion: the equation the student reads, and the atoms of each
// element counted on either side as paired bars.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "support/figure_checks.h"

namespace kalimbra {
namespace {

using namespace figure_checks;

// Which coefficients the outcome keeps: all it was given, or as if the exact ones were missing.
enum class Keep { All, ExactOnly, ComputedOnly };

// Strips coefficient lists to show what the figure falls back on: cleared whole numbers first,
// then exact fractions, then computed decimals. For ethane the oxygen reads 7, 7/2 and 3,5.
// value() and std::get throw when the run states no outcome or one of another kind.
Outcome combustion(const char* action, std::vector<std::string> answers, Keep keep = Keep::All) {
    Outcome outcome =
        recordedCalculation(action, std::move(answers), FRENCH_FORMAT).outcome.value();
    auto& found = std::get<CombustionOutcome>(outcome.found);
    if (keep != Keep::All) found.clearedCoefficients.clear();
    if (keep == Keep::ComputedOnly) found.exactCoefficients.clear();
    return outcome;
}

// Tells the equation from the bar counts and other labels, which works as long as no other label
// on the figure uses a subscript.
bool hasSubscript(const Label& label) {
    for (const TextRun& run : label.runs)
        if (run.position == TextRun::Position::Subscript) return true;
    return false;
}

// The lines of the equation: the labels writing a formula.
std::vector<const Label*> equationLines(const Figure& figure) {
    std::vector<const Label*> lines;
    for (const Label* label : labelsOf(figure))
        if (hasSubscript(*label)) lines.push_back(label);
    return lines;
}

// The equation as it reads, subscripts marked _{…}, lines separated by " / ".
std::string equationOf(const Figure& figure) {
    // The runs "CH" and subscript "4" come out as CH_{4}. A second line would add " / ", which no
    // expected equation in CombustionEquation contains, so that suite also proves the equation
    // stays on one line.
    std::string equation;
    for (const Label* line : equationLines(figure)) {
        if (!equation.empty()) equation += " / ";
        for (const TextRun& run : line->runs)
            equation +=
                run.position == TextRun::Position::Subscript ? "_{" + run.text + "}" : run.text;
    }
    return equation;
}

// Takes the first rectangle that both covers the landmark and has its colour, so one of another
// fill under the same point is passed over. Null means that no bar fits.
const Rectangle* barUnder(const Figure& figure, const Landmark& landmark) {
    for (const Shape& shape : figure.shapes)
        if (const auto* bar = std::get_if<Rectangle>(&shape))
            if (bar->fill == landmark.colour && bar->box.contains(landmark.at)) return bar;
    return nullptr;
}

// Sound, readable on white, and every landmark at least 3 units inside a bar of its colour.
void expectReadableFigure(const Figure& figure) {
    expectSoundFigure(figure);
    for (const Label* label : labelsOf(figure))
        EXPECT_GE(contrastRatio(label->colour, {255, 255, 255}), 4.5) << label->text();
    for (const Landmark& landmark : figure.landmarks) {
        const Rectangle* bar = barUnder(figure, landmark);
        // A failed ASSERT returns from this helper only; the calling test carries on and must make
        // its own null checks.
        ASSERT_NE(bar, nullptr) << landmark.name;
        // Taking 3 units off each side costs the width and the height 6. A landmark can therefore
        // pass only in a bar at least 6 units wide, which sets a floor for the short bars of tiny
        // counts.
        const PageBox inner{bar->box.left + 3, bar->box.top + 3, bar->box.width - 6,
                            bar->box.height - 6};
        EXPECT_TRUE(inner.contains(landmark.at)) << landmark.name;
    }
}

// ASSERT macros need a function returning void, so a missing figure is recorded with ADD_FAILURE
// and a note figure is handed back for the test to go on with.
Figure drawn(const Outcome& outcome) {
    const auto figure = figureOf(outcome, FRENCH_FORMAT);
    if (!figure) ADD_FAILURE() << "no figure";
    return figure.value_or(noteFigure("none"));
}

struct EquationCase {
    const char* name;
    const char* action;
    std::vector<std::string> answers;
    Keep keep;
    const char* equation;
};

// Cases print as their names in failures.
template <typename Case>
void printName(const Case& c, std::ostream* out) {
    *out << c.name;
}
void PrintTo(const EquationCase& c, std::ostream* out) {
    printName(c, out);
}

class CombustionEquation : public testing::TestWithParam<EquationCase> {};

TEST_P(CombustionEquation, ReadsAsTheBalancedEquationInLargeType) {
    const EquationCase& c = GetParam();
    const Figure figure = drawn(combustion(c.action, c.answers, c.keep));
    expectReadableFigure(figure);
    EXPECT_EQ(equationOf(figure), c.equation);
    // An equation on one line must be set at 18 or more; LongCombustion accepts 11 once it is
    // broken in two.
    for (const Label* line : equationLines(figure)) EXPECT_GE(line->size, 18) << line->text();
}

// A fuel CxHy needs x + y/4 oxygen molecules. For C₂H₅ that is 2 + 5/4 = 13/4, so the equation is
// multiplied by 4: 4, 13, 8, 10. An alcohol with n carbons needs 3n/2: a whole 3 for ethanol, but
// 3/2 for methanol, which is doubled. A coefficient of 1 is not written, and a product with
// coefficient 0 is left out. With 1,5 carbons the coefficients stay decimal even under Keep::All.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombustionEquation,
    testing::Values(EquationCase{"Ethane",
                                 "balanceHydrocarbonCombustion",
                                 {"2", "6"},
                                 Keep::All,
                                 "2 C_{2}H_{6} + 7 O_{2} → 4 CO_{2} + 6 H_{2}O"},
                    EquationCase{"MethaneWritesNoOne",
                                 "balanceHydrocarbonCombustion",
                                 {"1", "4"},
                                 Keep::All,
                                 "CH_{4} + 2 O_{2} → CO_{2} + 2 H_{2}O"},
                    EquationCase{"OddHydrogenClearedByFour",
                                 "balanceHydrocarbonCombustion",
                                 {"2", "5"},
                                 Keep::All,
                                 "4 C_{2}H_{5} + 13 O_{2} → 8 CO_{2} + 10 H_{2}O"},
                    EquationCase{"Ethanol",
                                 "balanceAlcoholCombustion",
                                 {"2"},
                                 Keep::All,
                                 "C_{2}H_{5}OH + 3 O_{2} → 2 CO_{2} + 3 H_{2}O"},
                    EquationCase{"Methanol",
                                 "balanceAlcoholCombustion",
                                 {"1"},
                                 Keep::All,
                                 "2 CH_{3}OH + 3 O_{2} → 2 CO_{2} + 4 H_{2}O"},
                    EquationCase{"HydrogenAloneHasNoCarbonDioxide",
                                 "balanceHydrocarbonCombustion",
                                 {"0", "2"},
                                 Keep::All,
                                 "2 H_{2} + O_{2} → 2 H_{2}O"},
                    EquationCase{"ExactFractionsWithoutCleared",
                                 "balanceHydrocarbonCombustion",
                                 {"2", "6"},
                                 Keep::ExactOnly,
                                 "C_{2}H_{6} + 7/2 O_{2} → 2 CO_{2} + 3 H_{2}O"},
                    EquationCase{"ComputedWithoutExact",
                                 "balanceHydrocarbonCombustion",
                                 {"2", "6"},
                                 Keep::ComputedOnly,
                                 "C_{2}H_{6} + 3,5 O_{2} → 2 CO_{2} + 3 H_{2}O"},
                    EquationCase{"NonWholeCarbon",
                                 "balanceHydrocarbonCombustion",
                                 {"1,5", "4"},
                                 Keep::All,
                                 "C_{1,5}H_{4} + 2,5 O_{2} → 1,5 CO_{2} + 2 H_{2}O"}),
    [](const auto& info) { return std::string{info.param.name}; });

// Atoms of C, H and O before and after the arrow: as written, and as numbers for the lengths.
struct BarCase {
    const char* name;
    Outcome outcome;
    std::vector<std::string> written;  // C reactants, C products, H…, O…
    // Same six places as written. The values set the expected lengths, and 0 means that the bar
    // must be absent.
    std::vector<double> counts;
};

// Unbalances the equation through the O₂ coefficient, at index 1. The other lists must be cleared
// first, or the figure would draw from them and hide the change. With 3 in place of 3.5, ethane
// has 6 oxygen atoms before the arrow against 2 × 2 + 3 = 7 after.
Outcome withOxygen(double oxygen) {
    Outcome outcome = combustion("balanceHydrocarbonCombustion", {"2", "6"}, Keep::ComputedOnly);
    std::get<CombustionOutcome>(outcome.found).coefficients[1] = oxygen;
    return outcome;
}

void PrintTo(const BarCase& c, std::ostream* out) {
    printName(c, out);
}

class CombustionBars : public testing::TestWithParam<BarCase> {};

// Finds the bars through their landmarks and gathers their widths; the scale is judged afterwards,
// once the longest bar is known. For ethane a carbon bar must measure 4/14 of an oxygen bar.
TEST_P(CombustionBars, PairTheAtomsOfEachSideToScaleWithTheirCounts) {
    const BarCase& c = GetParam();
    const Figure figure = drawn(c.outcome);
    expectReadableFigure(figure);
    const double largest = *std::max_element(c.counts.begin(), c.counts.end());
    double longest = 0;
    std::vector<double> lengths;
    const char* const elements[] = {"C", "H", "O"};
    for (std::size_t i = 0; i < 6; ++i) {
        // i / 2 picks the element and the parity of i the side: 3 gives "bar H products".
        const std::string name =
            std::string{"bar "} + elements[i / 2] + (i % 2 == 0 ? " reactants" : " products");
        const Landmark* landmark = landmarkNamed(figure, name);
        // The length of an absent bar is stored as 0 so that lengths keeps the same places as
        // counts; 0 also passes the later check for very small shares.
        if (c.counts[i] == 0) {
            EXPECT_EQ(landmark, nullptr) << name;
            lengths.push_back(0);
            continue;
        }
        ASSERT_NE(landmark, nullptr) << name;
        const Rectangle* bar = barUnder(figure, *landmark);
        ASSERT_NE(bar, nullptr) << name;
        lengths.push_back(bar->box.width);
        longest = std::max(longest, bar->box.width);
        // The count is written just after the end of its bar, on its line.
        const Label* count = nullptr;
        // A label belongs to the bar when their centres are less than 1 unit apart in height and
        // it starts less than 20 units past the bar's end.
        for (const Label* label : labelsOf(figure))
            if (std::abs(label->box.centre().y - bar->box.centre().y) < 1 &&
                label->box.left >= bar->box.right() && label->box.left < bar->box.right() + 20)
                count = label;
        ASSERT_NE(count, nullptr) << name;
        EXPECT_EQ(count->text(), c.written[i]) << name;
    }
    // To scale, except that a count too small to see still gets a short bar.
    for (std::size_t i = 0; i < 6; ++i)
        if (c.counts[i] / largest < 0.02)
            EXPECT_LT(lengths[i] / longest, 0.02) << i;
        else
            EXPECT_NEAR(lengths[i] / longest, c.counts[i] / largest, 1e-9) << i;
}

// Ethanol has 1 + 3 × 2 = 7 oxygen atoms before the arrow, as the alcohol brings one itself. In
// HugeExactCounts, 4 × 10¹⁸ + 3 molecules of O₂ give 8000000000000000006 atoms, which a double
// cannot hold exactly, so the text has to come from whole numbers. Its 12 hydrogens are 1.5e-18 of
// the largest count and fall under the short-bar rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombustionBars,
    testing::Values(BarCase{"Ethane",
                            combustion("balanceHydrocarbonCombustion", {"2", "6"}),
                            {"4", "4", "12", "12", "14", "14"},
                            {4, 4, 12, 12, 14, 14}},
                    BarCase{"Ethanol",
                            combustion("balanceAlcoholCombustion", {"2"}),
                            {"2", "2", "6", "6", "7", "7"},
                            {2, 2, 6, 6, 7, 7}},
                    BarCase{"OddHydrogenInFractions",
                            combustion("balanceHydrocarbonCombustion", {"2", "5"}, Keep::ExactOnly),
                            {"2", "2", "5", "5", "13/2", "13/2"},
                            {2, 2, 5, 5, 6.5, 6.5}},
                    BarCase{"NonWholeCarbon",
                            combustion("balanceHydrocarbonCombustion", {"1,5", "4"}),
                            {"1,5", "1,5", "4", "4", "5", "5"},
                            {1.5, 1.5, 4, 4, 5, 5}},
                    BarCase{"NoCarbonNoCarbonBars",
                            combustion("balanceHydrocarbonCombustion", {"0", "2"}),
                            {"", "", "4", "4", "2", "2"},
                            {0, 0, 4, 4, 2, 2}},
                    BarCase{"TooLittleOxygenShowsShort",
                            withOxygen(3),
                            {"2", "2", "6", "6", "6", "7"},
                            {2, 2, 6, 6, 6, 7}},
                    BarCase{
                        "HugeExactCounts",
                        combustion("balanceHydrocarbonCombustion", {"1000000000000000000", "3"}),
                        {"4000000000000000000", "4000000000000000000", "12", "12",
                         "8000000000000000006", "8000000000000000006"},
                        {4e18, 4e18, 12, 12, 8e18, 8e18}}),
    [](const auto& info) { return std::string{info.param.name}; });

struct LongCase {
    const char* name;
    const char* action;
    std::vector<std::string> answers;
    std::size_t lines;
};

void PrintTo(const LongCase& c, std::ostream* out) {
    printName(c, out);
}

class LongCombustion : public testing::TestWithParam<LongCase> {};

TEST_P(LongCombustion, BreaksAfterTheReactantsRatherThanOverflow) {
    const LongCase& c = GetParam();
    const Figure figure = drawn(combustion(c.action, c.answers));
    expectReadableFigure(figure);
    const std::vector<const Label*> lines = equationLines(figure);
    // Must stop the test on a mismatch, because lines[0] and lines[1] are read below; a row
    // therefore has to expect at least 2 lines.
    ASSERT_EQ(lines.size(), c.lines) << equationOf(figure);
    for (const Label* line : lines) EXPECT_GE(line->size, 11) << line->text();
    // text() runs subscripts in with the rest, so O₂ reads "O2" here.
    EXPECT_TRUE(lines[0]->text().ends_with("O2")) << lines[0]->text();
    EXPECT_TRUE(lines[1]->text().starts_with("→ ")) << lines[1]->text();
    EXPECT_EQ(figure.landmarks.size(), 6u);
}

// C₃₀₀₀₀H₆₀₀₀₂ needs 30000 + 60002/4 = 45000.5 O₂, so its coefficients double to 2, 90001, 60000
// and 60002. The 1E300 row is far beyond 64-bit integers, yet its sums stay finite and it still
// gets its bars.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongCombustion,
    testing::Values(
        LongCase{"ThirtyThousandCarbons", "balanceHydrocarbonCombustion", {"30000", "60002"}, 2},
        LongCase{"NineteenDigits", "balanceHydrocarbonCombustion", {"1000000000000000000", "3"}, 2},
        LongCase{"BeyondWholeNumbers", "balanceHydrocarbonCombustion", {"1E300", "3E300"}, 2},
        LongCase{"HugeAlcohol", "balanceAlcoholCombustion", {"123456789012345"}, 2}),
    [](const auto& info) { return std::string{info.param.name}; });

// Damages a good ethane outcome. ComputedOnly leaves coefficients as the sole list to draw from,
// so the exact ones cannot cover the change. change is a plain function pointer, so a lambda
// passed here must capture nothing.
Outcome tampered(void (*change)(CombustionOutcome&)) {
    Outcome outcome = combustion("balanceHydrocarbonCombustion", {"2", "6"}, Keep::ComputedOnly);
    change(std::get<CombustionOutcome>(outcome.found));
    return outcome;
}

struct NoteCase {
    const char* name;
    Outcome outcome;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    printName(c, out);
}

class CombustionNote : public testing::TestWithParam<NoteCase> {};

// A note is still a figure: drawn() fails the test if there is none, and the general checks apply,
// but it must not count as drawable.
TEST_P(CombustionNote, SaysWhyInsteadOfDrawingNonsense) {
    const Figure figure = drawn(GetParam().outcome);
    expectSoundFigure(figure);
    EXPECT_FALSE(figure.drawable());
}

constexpr double INFINITE = std::numeric_limits<double>::infinity();

// -2 carbons and 6 hydrogens would need -2 + 6/4 = -0.5 O₂, and an alcohol with 0 carbons needs
// none. In CountsBeyondDoubles the coefficient 1.25e308 is still a double, but its 2.5e308 oxygen
// atoms pass the limit of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombustionNote,
    testing::Values(
        NoteCase{"NothingToBurn", combustion("balanceHydrocarbonCombustion", {"0", "0"})},
        NoteCase{"NegativeCarbon", combustion("balanceHydrocarbonCombustion", {"-2", "6"})},
        NoteCase{"AlcoholWithoutCarbon", combustion("balanceAlcoholCombustion", {"0"})},
        NoteCase{"NegativeAlcohol", combustion("balanceAlcoholCombustion", {"-1"})},
        NoteCase{"CountsBeyondDoubles",
                 combustion("balanceHydrocarbonCombustion", {"1E308", "1E308"})},
        NoteCase{"NoCoefficients",
                 tampered([](CombustionOutcome& found) { found.coefficients.clear(); })},
        NoteCase{"InfiniteCoefficient",
                 tampered([](CombustionOutcome& found) { found.coefficients[3] = INFINITE; })},
        NoteCase{"NotANumberCoefficient", tampered([](CombustionOutcome& found) {
                     // Ordered comparisons with NaN are false, so a check such as x <= 0 would let
                     // it through; hence a row apart from the infinite one.
                     found.coefficients[1] = std::numeric_limits<double>::quiet_NaN();
                 })},
        NoteCase{"InfiniteInput", tampered([](CombustionOutcome& found) {
                     // The coefficients stay finite here, so the note has to come from looking at
                     // the inputs; index 1 is the hydrogen count.
                     found.inputs[1].reading.used = INFINITE;
                 })}),
    [](const auto& info) { return std::string{info.param.name}; });

// Calls figureOf directly, because drawn() would report the absent figure as a failure.
TEST(CombustionFigure, NoneForAnAnswerThatIsNotANumber) {
    const Outcome outcome =
        recordedCalculation("balanceHydrocarbonCombustion", {"deux", "6"}, FRENCH_FORMAT)
            .outcome.value();
    // Checked first so that, if "deux" were ever read as a number, the failure would point to the
    // ending and not to the figure.
    ASSERT_NE(outcome.ending, Ending::Answered);
    EXPECT_EQ(figureOf(outcome, FRENCH_FORMAT), std::nullopt);
}

}  // namespace
}  // namespace kalimbra

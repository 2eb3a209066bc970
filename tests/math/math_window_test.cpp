// The Math window table, row by row, and what its clicks do.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "math/complex_numbers.h"
#include "math/equation_solvers.h"
#include "math/linear_systems.h"
#include "math/math_window.h"
#include "math/sum_product.h"
#include "shell/index_window.h"
#include "shell/window_manager.h"
#include "window/settings.h"

namespace kalimbra {
namespace {

// Compares the Math window's table with expected values held here, without opening a window. One
// parameterised test looks each control up by name and checks its row. Separate tests cover what a
// single row cannot show: the window's own properties, unique names, an unbroken tab order, the
// leave button's farewell and the menu tile that leads here. Calculations are compared as function
// addresses and are not run. A control added to the window needs a new row, a new count and the
// next tab order.
TEST(MathWindow, Properties) {
    const WindowTable& math = mathWindow();
    EXPECT_EQ(math.name, "Math");
    EXPECT_EQ(math.caption, "- KALIMBRA PLUS - MAths -");
    EXPECT_EQ(math.clientWidthTwips, 8895);
    EXPECT_EQ(math.clientHeightTwips, 5640);
    EXPECT_EQ(math.backgroundPicture, Picture::MathStreaks);
    EXPECT_EQ(math.icon, Picture::Icon);
    // Matches the 17 rows instantiated below, so a control added to the window without a row of
    // its own is caught here.
    EXPECT_EQ(math.controls.size(), 17u);
}

TEST(MathWindow, IsTheCatalogueEntryAndTheMathsTileOpensIt) {
    // This Label2 belongs to the menu window; the Math window has a control of the same name, the
    // heading "Systemes".
    const Click& tile = indexWindow().control("Label2")->click;
    EXPECT_EQ(tile.kind, Click::Kind::Open);
    EXPECT_EQ(tile.target, std::string_view{"Math"});
}

struct RowCase {
    // Serves as the lookup key in the window's table and as the test's name in reports, so it must
    // be unique among the rows and hold just letters, digits or underscores.
    const char* name;
    ControlKind kind;
    std::string caption;
    TwipsRect twips;
    // An empty optional equals nothing but another empty one, so a colour set where none is
    // expected fails. The label rows leave the background empty, the button rows the foreground.
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
    Font font;
    const char* tooltip;
    int tabOrder;
    // Null in the label rows and in that of Command1, whose click has its own test below.
    CalculatorAction action;  ///< buttons other than "SORTIR !"
    // Compared for labels alone; button rows leave it at the default.
    Alignment alignment = Alignment::Left;
};

// Test names in reports instead of the bytes of the case.
void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

class MathWindowRow : public testing::TestWithParam<RowCase> {};

// Compares what both kinds of control have in common, then branches on the kind for alignment and
// click. The row for Command1 is a button with a null action, so it takes neither branch.
TEST_P(MathWindowRow, MatchesTheDesign) {
    const RowCase& expected = GetParam();
    const Control* row = mathWindow().control(expected.name);
    // Stops this test on an unknown name; the lines after it read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, expected.kind);
    EXPECT_EQ(row->caption, expected.caption);
    EXPECT_EQ(row->twips.left, expected.twips.left);
    EXPECT_EQ(row->twips.top, expected.twips.top);
    EXPECT_EQ(row->twips.width, expected.twips.width);
    EXPECT_EQ(row->twips.height, expected.twips.height);
    EXPECT_EQ(row->background, expected.background);
    EXPECT_EQ(row->foreground, expected.foreground);
    EXPECT_EQ(row->font.face, expected.font.face);
    // Sizes such as 9.75 and 14.25 are exact in binary, so plain equality holds without a
    // tolerance.
    EXPECT_EQ(row->font.points, expected.font.points);
    EXPECT_EQ(row->font.bold(), expected.font.bold());
    EXPECT_EQ(row->font.italic(), expected.font.italic());
    EXPECT_EQ(row->tooltip, expected.tooltip);
    EXPECT_EQ(row->tabOrder, expected.tabOrder);
    EXPECT_FALSE(row->options.opaque);
    if (expected.kind == ControlKind::Label) {
        EXPECT_EQ(row->options.alignment, expected.alignment);
        EXPECT_EQ(row->click.kind, Click::Kind::None);
    } else if (expected.action) {
        EXPECT_EQ(row->click.kind, Click::Kind::Run);
        EXPECT_EQ(row->click.action, expected.action);
    }
}

constexpr Font HEADING{"Times New Roman", 14.25, BOLD | ITALIC};
constexpr Font BODY{"Times New Roman", 9.75, BOLD | ITALIC};
constexpr Font SYSTEM_DEFAULT{};
constexpr Rgb GREEN_{0x00FF00}, YELLOW_{0xFFFF00}, RED_{0xFF0000}, CYAN_{0x00FFFF},
    LIGHT_CYAN_{0x80FFFF};

std::string introduction() {
    // The first piece is wrapped in std::string because two string literals cannot be added; from
    // there each + works on a string. The bytes C2 B2 are the UTF-8 form of ², and the space after
    // them ends the hex escape, which would otherwise swallow any hex digits that followed.
    return std::string{
               "La plus part des problemes dans la vie pratique se ramenent a des "
               "equations et des systemes d'equations. En math n'inexistance de la racine "
               "carre d'un nombre negatif donne naissance a un nouvel ensemble, appele "
               "ensemble des nombre complexe C dont le elements sont sous la forme "} +
           "\"" + " z = a + jb" + "\"" +
           " ou   j\xC2\xB2 = -1 .La constante a est la partie reelle et la constante b est la "
           "partie imaginaire.";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, MathWindowRow,
    testing::Values(
        RowCase{"Label1", ControlKind::Label, "Equations", {720, 1680, 2055, 375}, {}, GREEN_, HEADING, "", 0, nullptr, Alignment::Centre},
        RowCase{"Label2", ControlKind::Label, "Systemes", {3600, 1680, 2055, 375}, {}, YELLOW_, HEADING, "", 1, nullptr, Alignment::Centre},
        RowCase{"Label3", ControlKind::Label, "Nombres Coplexes", {6240, 1680, 2295, 375}, {}, RED_, HEADING, "", 2, nullptr, Alignment::Centre},
        RowCase{"Command1", ControlKind::Button, "SORTIR !", {600, 5280, 8055, 255}, CYAN_, {}, SYSTEM_DEFAULT,
                "Cliquez ici pour sortir !", 3, nullptr},
        RowCase{"Label4", ControlKind::Label, introduction(), {120, 240, 8655, 1095}, {}, LIGHT_CYAN_, BODY, "", 4, nullptr, Alignment::Left},
        RowCase{"Command2", ControlKind::Button, "a X\xC2\xB2 + bX + c = 0", {360, 3720, 2535, 1335}, GREEN_, {}, BODY,
                "Resolution d'equations du second degre dans C", 5, solveSecondDegree},
        RowCase{"Command3", ControlKind::Button, "aX + b = 0", {360, 2280, 2535, 1335}, GREEN_, {}, BODY,
                "Equations du 1er degre !", 6, solveFirstDegree},
        RowCase{"Command4", ControlKind::Button, "2 equations a 2 inconnues", {3360, 2280, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de syseme de 2 equations lineaires a deux inconnues", 7, solveSystem2},
        RowCase{"Command5", ControlKind::Button, "3 equations a 3 inconnues", {3360, 2760, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de syseme de 3 equations lineaires a 3 inconnues", 8, solveSystem3},
        RowCase{"Command6", ControlKind::Button, "4 equations a 4 inconnues", {3360, 3240, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de syseme de 4 equations lineaires a 4 inconnues", 9, solveSystem4},
        RowCase{"Command7", ControlKind::Button, "5 equations a 5 inconnues", {3360, 3720, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de syseme de 5 equations lineaires a 5 inconnues", 10, solveSystem5},
        RowCase{"Command8", ControlKind::Button, "6 equations a 6 inconnues", {3360, 4200, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de syseme de 6 equations lineaires a 6 inconnues", 11, solveSystem6},
        RowCase{"Command9", ControlKind::Button, "Somme - Produit !", {3360, 4680, 2415, 375}, YELLOW_, {}, BODY,
                "Resolution de systeme ou la somme et le produit des inconnue sont connues", 12, solveSumProduct},
        RowCase{"Command11", ControlKind::Button, "Somme", {6240, 2400, 2415, 495}, RED_, {}, BODY,
                "Additionne deux nombres complexes", 13, addComplex},
        RowCase{"Command12", ControlKind::Button, "Produit", {6240, 3120, 2415, 495}, RED_, {}, BODY,
                "fait le produit de deux nombres complexe", 14, multiplyComplex},
        RowCase{"Command13", ControlKind::Button, "Rapport", {6240, 3840, 2415, 495}, RED_, {}, BODY,
                "fait le rapport de deux nombre complexe", 15, divideComplex},
        RowCase{"Command14", ControlKind::Button, "Module et Argument", {6240, 4560, 2415, 495}, RED_, {}, BODY,
                "Calcule l'argument et le module de nombre complexes", 16, modulusAndArgument}),
    [](const auto& info) { return std::string{info.param.name}; });
// clang-format on

TEST(MathWindow, NamesAreUniqueAndTabOrderRunsFromZeroToSixteen) {
    std::set<std::string_view> names;
    std::vector<int> tabOrders;
    for (const Control& control : mathWindow().controls) {
        // For a name already present insert gives false in second, so a duplicate fails with that
        // name, and the loop still goes on to collect the tab orders.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        tabOrders.push_back(control.tabOrder);
    }
    // Sorting makes the result independent of the order of the controls in the table. Against 0 to
    // 16 a gap, a repeat or an extra control shows: 0, 1, 1, 3 differs from 0, 1, 2, 3 at the
    // third place.
    std::sort(tabOrders.begin(), tabOrders.end());
    std::vector<int> expected(17);
    for (int i = 0; i < 17; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(tabOrders, expected);
}

TEST(MathWindow, SortirLeavesWithItsFarewell) {
    const Click& leave = mathWindow().control("Command1")->click;
    EXPECT_EQ(leave.kind, Click::Kind::Leave);
    // wording kept as users know it
    const std::string expected =
        std::string{
            " Si ton prof te donne du file a retordre avec ses equations et systemes "
            "d'equation ou s'il prefere t'exploser par les complexes, pense a ton vieu "
            "copin KALIMBRA PLUS. Si t'as des questions ou des sugestions ecris ZAKO par "
            "E-mail a "} +
        std::string{CONTACT_EMAIL} + " ou par telephone au " + std::string{CONTACT_PHONE} + ".";
    // The first comparison fixes the text around contact details taken from the settings, so new
    // details need no edit here; the second ties the button to mathFarewell().
    EXPECT_EQ(leave.farewell, expected);
    EXPECT_EQ(leave.farewell, mathFarewell());
}

}  // namespace
}  // namespace kalimbra

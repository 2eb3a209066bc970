// The Physique window as data: properties, control rows, bindings and the way in from the menu.
#include <gtest/gtest.h>

#include <set>

#include "physics/physique_window.h"
#include "physics/satellite_calculators.h"
#include "shell/index_window.h"
#include "shell/window_manager.h"
#include "window/farewells.h"
#include "window/settings.h"

namespace kalimbra {
namespace {

// Checks the Physique window as a table of data, without opening it or running a calculation. Six
// button rows are compared one by one, the single label has a test of its own, and further tests
// look across the controls at tab orders and names, and at the menu tile that opens the window.
// The font and the missing foreground are written into the button test, so a row holds just what
// differs from button to button.
TEST(PhysiqueWindow, HasItsProperties) {
    const WindowTable& window = physiqueWindow();
    EXPECT_EQ(window.name, "Physique");
    EXPECT_EQ(window.caption, "- KALIMBRA PLUS - Satellites -");
    EXPECT_EQ(window.clientWidthTwips, 7935);
    EXPECT_EQ(window.clientHeightTwips, 5595);
    EXPECT_EQ(window.backgroundPicture, Picture::PhysiqueMoon);
    EXPECT_EQ(window.icon, Picture::Icon);
}

// Expected values for one button. The name is both the key for the lookup and the test's name in
// reports, so it may hold just letters, digits and underscores.
struct ButtonCase {
    const char* name;
    const char* caption;
    // Left, top, width and height in twips, 15 to a pixel at 96 dpi. Acceleration ends at 120 +
    // 2415 = 2535 and Periode starts at 2760, which leaves 225 twips, or 15 pixels, between them.
    TwipsRect twips;
    Rgb colour;
    const char* tooltip;
    int tabOrder;
    CalculatorAction action;  // null for the leave button
};

void PrintTo(const ButtonCase& row, std::ostream* out) {
    *out << row.name;
}

class PhysiqueButton : public testing::TestWithParam<ButtonCase> {};

TEST_P(PhysiqueButton, MatchesItsRow) {
    const ButtonCase& expected = GetParam();
    const Control* button = physiqueWindow().control(expected.name);
    // Ends the test on a missing control, before the pointer is used.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, ControlKind::Button);
    EXPECT_EQ(button->caption, expected.caption);
    EXPECT_EQ(button->twips.left, expected.twips.left);
    EXPECT_EQ(button->twips.top, expected.twips.top);
    EXPECT_EQ(button->twips.width, expected.twips.width);
    EXPECT_EQ(button->twips.height, expected.twips.height);
    EXPECT_EQ(button->background, expected.colour);
    // The optional must be empty, which is not the same as holding black.
    EXPECT_EQ(button->foreground, std::nullopt);
    EXPECT_EQ(button->font.face, TIMES);
    EXPECT_EQ(button->font.points, 9.75);
    EXPECT_TRUE(button->font.bold());
    EXPECT_TRUE(button->font.italic());
    EXPECT_EQ(button->tooltip, expected.tooltip);
    EXPECT_EQ(button->tabOrder, expected.tabOrder);
    // A null action in the row stands for the button that leaves with a farewell instead of
    // running a calculation. Function addresses are compared, so two buttons with swapped
    // calculations fail.
    if (expected.action) {
        EXPECT_EQ(button->click.kind, Click::Kind::Run);
        EXPECT_EQ(button->click.action, expected.action);
    } else {
        EXPECT_EQ(button->click.kind, Click::Kind::Leave);
        EXPECT_EQ(button->click.farewell, helpOfferFarewell());
    }
}

// The tab orders 0 to 5 do not follow the layout: Command2, to the right of Command5, comes before
// it, and the leave button at the bottom has 0.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PhysiqueButton,
    testing::Values(ButtonCase{"Command1",
                               "Acceleration",
                               {120, 2400, 2415, 1095},
                               GREEN,
                               "Calcule l'acceleration d'un satellite !",
                               1,
                               computeAcceleration},
                    ButtonCase{"Command5",
                               "Periode",
                               {2760, 2400, 2415, 1095},
                               YELLOW,
                               "Calcule la periode de d'evolution d'un satellite !",
                               4,
                               computePeriod},
                    ButtonCase{
                        "Command2",
                        "Energie",
                        {5400, 2400, 2415, 1095},
                        RED,
                        "Calcule les energies cinetique, potentielle et mecanique d'un satellite !",
                        2,
                        computeEnergies},
                    ButtonCase{"Command6",
                               "Vitesse",
                               {1320, 3600, 2415, 1095},
                               GREEN,
                               "Calcule la vitesse d'un satellite !",
                               5,
                               computeSpeed},
                    ButtonCase{"Command3",
                               "Position",
                               {3840, 3600, 2415, 1095},
                               YELLOW,
                               "Calcule l'altitude d'un satellite !",
                               3,
                               computeAltitude},
                    ButtonCase{"Command4",
                               "SORTIR !",
                               {2520, 4920, 2415, 615},
                               RED,
                               "Clique ici pour sortir",
                               0,
                               nullptr}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(PhysiqueWindow, LabelShowsTheSatelliteTextInBlueOverThePicture) {
    const Control* label = physiqueWindow().control("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, ControlKind::Label);
    // The comparison is exact, so the six leading spaces, the doubled spaces and the spelling are
    // part of what is expected. Adjacent literals join without a separator, hence the space at the
    // end of each piece but the last.
    EXPECT_EQ(label->caption,
              "      Un satellite est geostationnaire s'il gravite au tour de la terre en suivant "
              "l'equateur. Il exite des satellites artifitiels graces aux quels nous pouvons "
              "comuniquer par telephone par le net etc...  et qui  aide aussi la meteo pour la "
              "prevision du temps.Le premier satellite artificiel appeler \"Voyager\" fut lance en "
              "1957. Il en exite aussi des satellites naturelles tel que la Lune. Sans les "
              "satellites il serais impossible de faire de la terre un village planetaire.");
    EXPECT_EQ(label->twips.left, 120);
    EXPECT_EQ(label->twips.top, 240);
    EXPECT_EQ(label->twips.width, 7695);
    EXPECT_EQ(label->twips.height, 1095);
    EXPECT_EQ(label->foreground, BLUE);
    EXPECT_FALSE(label->options.opaque);
    EXPECT_EQ(label->options.alignment, Alignment::Left);
    EXPECT_EQ(label->font.face, TIMES);
    EXPECT_EQ(label->font.points, 9);
    EXPECT_TRUE(label->font.bold());
    EXPECT_FALSE(label->font.italic());
    EXPECT_TRUE(label->tooltip.empty());
    EXPECT_EQ(label->click.kind, Click::Kind::None);
}

TEST(PhysiqueWindow, FarewellGivesTheContacts) {
    // Fixes the text once here; the row for Command4 just compares the button's farewell with this
    // function's result.
    EXPECT_EQ(
        helpOfferFarewell(),
        "Eh! si t'as un probleme que je peux resoudre, suis toujours a ta dispo! Et si t'as des "
        "questions ou sugestions ecris ZAKO a " +
            std::string{CONTACT_EMAIL} + " ou sinon appelle le au " + std::string{CONTACT_PHONE} +
            ".");
}

TEST(PhysiqueWindow, SortirComesFirstInTheKeyboardOrder) {
    std::set<int> orders;
    const Control* first = nullptr;
    for (const Control& control : physiqueWindow().controls) {
        EXPECT_TRUE(orders.insert(control.tabOrder).second) << control.name;
        // Keeps the control with the lowest tab order seen so far, taking the first one whatever
        // its value. On an equal order the earlier control stays, but the line above has then
        // already reported the repeat.
        if (!first || control.tabOrder < first->tabOrder) first = &control;
    }
    // Still null if the window had no controls.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Command4");
}

TEST(PhysiqueWindow, ControlNamesAreUnique) {
    std::set<std::string_view> names;
    for (const Control& control : physiqueWindow().controls)
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
    // The six buttons of the rows above and Label1; a control added to the window changes this
    // count.
    EXPECT_EQ(names.size(), 7u);
}

TEST(PhysiqueWindow, PhysicsTileOfTheMenuOpensIt) {
    const Control* tile = indexWindow().control("Label3");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->click.kind, Click::Kind::Open);
    EXPECT_EQ(tile->click.target, std::string_view{"Physique"});
}

}  // namespace
}  // namespace kalimbra

// The `Chimie` window table, its bindings and its place in the navigation.
#include <gtest/gtest.h>

#include <algorithm>

#include "chemistry/chimie_window.h"
#include "chemistry/combustion.h"
#include "chemistry/element_lookup.h"
#include "shell/index_window.h"
#include "shell/window_list.h"
#include "shell/window_manager.h"
#include "window/settings.h"

namespace kalimbra {
namespace {

// Pins down the Chimie window table and how its clicks behave. The first tests compare the
// window's properties, then each control's row, with literal expected values. Others check which
// calculation each button runs and the tab order of the buttons. The navigation tests pass clicks
// to handleClick with a recording desktop in place of real windows and dialogs, then compare its
// log, so the order of events counts as much as the events themselves.
TEST(ChimieWindow, HasItsProperties) {
    const WindowTable& table = chimieWindow();
    EXPECT_EQ(table.name, "Chimie");
    EXPECT_EQ(table.caption, "- KALIMBRA PLUS - CHIMIE");
    // A twip is a twentieth of a point, so the client area is 414 by 255.75 points.
    EXPECT_EQ(table.clientWidthTwips, 8280);
    EXPECT_EQ(table.clientHeightTwips, 5115);
    EXPECT_EQ(table.backgroundPicture, Picture::ChimieBands);
    EXPECT_EQ(table.icon, Picture::Icon);
    // Together with the one named case per control below, this count would reveal an extra row in
    // the table.
    EXPECT_EQ(table.controls.size(), 5u);
}

// The expected row of one control. Fields are filled by position in the cases below, so their
// order matters. An empty background or foreground means that the table must leave that colour
// unset, not that the colour goes unchecked.
struct ControlCase {
    const char* name;
    ControlKind kind;
    const char* caption;
    TwipsRect twips;
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
    double points;
    bool italic;
    int tabOrder;
};
// GoogleTest finds this function through the namespace of ControlCase and uses it to print a
// failing parameter, so it has to stay in the same namespace as the type.
void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

class ChimieControl : public testing::TestWithParam<ControlCase> {};

// Runs once per ControlCase. The row is looked up by name, so the order of rows in the table is
// not tested here.
TEST_P(ChimieControl, HasItsRow) {
    const ControlCase& expected = GetParam();
    const Control* row = chimieWindow().control(expected.name);
    // ASSERT, not EXPECT: a missing row must end the test before the pointer is dereferenced
    // below.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, expected.kind);
    EXPECT_EQ(row->caption, expected.caption);
    EXPECT_EQ(row->twips.left, expected.twips.left);
    EXPECT_EQ(row->twips.top, expected.twips.top);
    EXPECT_EQ(row->twips.width, expected.twips.width);
    EXPECT_EQ(row->twips.height, expected.twips.height);
    EXPECT_EQ(row->background, expected.background);
    EXPECT_EQ(row->foreground, expected.foreground);
    // The face, the bold weight, the empty tooltip, the left alignment and the lack of opacity are
    // common to all five controls, so they are written here and not in each case.
    EXPECT_EQ(row->font.face, "Times New Roman");
    EXPECT_EQ(row->font.points, expected.points);
    EXPECT_TRUE(row->font.bold());
    EXPECT_EQ(row->font.italic(), expected.italic);
    EXPECT_TRUE(row->tooltip.empty());
    EXPECT_EQ(row->tabOrder, expected.tabOrder);
    EXPECT_EQ(row->options.alignment, Alignment::Left);
    EXPECT_FALSE(row->options.opaque);
}

// wording kept as users know it
constexpr const char* LEGEND =
    "Quoi ? Le vert Jaune Rouge ? Eh bien c'est simple, il s'agit des couleur du Korvane Le Vert "
    "qui "
    "signifie la Vegetation est utilise ici pour obtenir des infos sur les elements chimiques de "
    "la "
    "table periodique, Le Jaune signifie la Richesse est utilise ici pour equilibrer les equation "
    "de "
    "combustions des Alcool et en fin le rouge Signe de la Vaillance et du Patriotise est utilise "
    "pour equibrer les equations de combustions des Hydrocarbures ! Mon Pays est cool tu devrais "
    "faire un saut si tu n'y ai pas encore mis pied !";

// The control's name becomes the suffix of the test's name. GoogleTest requires these suffixes to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ChimieWindow, ChimieControl,
    testing::Values(
        ControlCase{"Command3",
                    ControlKind::Button,
                    "Voir les caracteristiques d'un element du tableau de Mendeleiv !",
                    {2280, 2280, 5775, 615},
                    Rgb{0x00FF00},
                    {},
                    9.75,
                    false,
                    2},
        ControlCase{"Command1",
                    ControlKind::Button,
                    "Equilibrer une equation de Combustion d'un Alcool de formule CnH(2n+1)",
                    {2280, 3120, 5775, 615},
                    Rgb{0xFFFF00},
                    {},
                    9.75,
                    false,
                    0},
        ControlCase{"Command2",
                    ControlKind::Button,
                    "Equilibrer une equation de Combustion d'un Hydrocarbure de formule CxHy",
                    {2280, 3960, 5775, 615},
                    Rgb{0xFF0000},
                    {},
                    9.75,
                    false,
                    1},
        ControlCase{"Command4",
                    ControlKind::Button,
                    "SORTIR !",
                    {6960, 4680, 975, 375},
                    Rgb{0x00FFFF},
                    {},
                    9,
                    true,
                    4},
        ControlCase{"Label1",
                    ControlKind::Label,
                    LEGEND,
                    {120, 360, 7935, 1455},
                    {},
                    Rgb{0xFFFFFF},
                    9.75,
                    true,
                    3}),
    [](const auto& info) { return info.param.name; });

TEST(ChimieWindow, ButtonsRunTheirActions) {
    // Checks that the click is of the Run kind before handing back its action. EXPECT is needed
    // inside this lambda because ASSERT returns without a value, which a function returning the
    // action cannot do. The name is streamed so that a failure tells which button is wrong.
    const auto actionOf = [](const char* name) {
        const Click& click = chimieWindow().control(name)->click;
        EXPECT_EQ(click.kind, Click::Kind::Run) << name;
        return click.action;
    };
    // Comparing function addresses ties each button to its calculation without running any
    // dialogue.
    EXPECT_EQ(actionOf("Command3"), &lookUpElement);
    EXPECT_EQ(actionOf("Command1"), &balanceAlcoholCombustion);
    EXPECT_EQ(actionOf("Command2"), &balanceHydrocarbonCombustion);
    // The legend is a label, and clicking it must do nothing.
    EXPECT_EQ(chimieWindow().control("Label1")->click.kind, Click::Kind::None);
}

TEST(ChimieWindow, FocusStartsAtTheAlcoholButton) {
    // Labels are left out: Label1 has tab order 3, between Command3 at 2 and Command4 at 4, but
    // does not belong in the list of buttons.
    std::vector<const Control*> buttons;
    for (const Control& control : chimieWindow().controls)
        if (control.kind == ControlKind::Button) buttons.push_back(&control);
    // A stable sort leaves buttons with equal tab orders in table order, so the result stays
    // predictable.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    std::vector<std::string_view> order;
    for (const Control* button : buttons) order.push_back(button->name);
    // Command1, the alcohol button, must come first. The parentheses around the expected list keep
    // the commas inside its braces from splitting the macro's arguments.
    EXPECT_EQ(order,
              (std::vector<std::string_view>{"Command1", "Command2", "Command3", "Command4"}));
}

// Records window and dialog events in one log, in the order they happen.
class RecordingDesktop : public WindowManager, public Dialogs {
  public:
    // One log shared by both roles, so that a message and a window change can be compared for
    // order.
    std::vector<std::string> log;

    void show(std::string_view window) override {
        // The caption is logged, not the name passed in, so a name that leads to the wrong table
        // shows up in the comparison.
        log.push_back("show " + windowTable(window).caption);
    }
    void unload(std::string_view window) override {
        log.push_back("unload " + windowTable(window).caption);
    }
    void tell(std::string_view text) override { log.push_back("tell " + std::string{text}); }
    // A fixed French format, so the tests do not depend on the machine's settings.
    const NumberFormat& numberFormat() const override { return FRENCH_FORMAT; }

  protected:
    // Records the prompt, drops the title and answers with empty text, so no test waits for input.
    std::string askWithTitle(std::string_view prompt, std::string_view) override {
        log.push_back("ask " + std::string{prompt});
        return {};
    }
};

using Log = std::vector<std::string>;

TEST(ChimieNavigation, ChemistryTileOpensChimieBeforeTheMenuGoes) {
    RecordingDesktop desktop;
    // The desktop is passed twice because it serves as both window manager and dialogs.
    handleClick(indexWindow().control("Label4")->click, std::string_view{"index"}, desktop,
                desktop);
    // The new window must be shown before the menu is unloaded; the reverse order would fail.
    EXPECT_EQ(desktop.log, (Log{"show - KALIMBRA PLUS - CHIMIE", "unload KALIMBRA PLUS !"}));
}

// Here the order is the opposite of the tile's: the farewell first, then Chimie is unloaded, and
// only then is the menu shown.
TEST(ChimieNavigation, SortirSaysFarewellThenBringsAFreshMenu) {
    RecordingDesktop desktop;
    handleClick(chimieWindow().control("Command4")->click, std::string_view{"Chimie"}, desktop,
                desktop);
    // wording kept as users know it
    const std::string farewell =
        "Eh! si t'as un probleme que je peux resoudre, suis toujours a ta dispo! Et si t'as des "
        "questions ou sugestions ecris ZAKO a " +
        std::string{CONTACT_EMAIL} + " ou sinon appelle le au " + std::string{CONTACT_PHONE} + ".";
    // The contact details come from the settings constants, so changing those does not break this
    // comparison, while changing the wording around them does.
    EXPECT_EQ(desktop.log,
              (Log{"tell " + farewell, "unload - KALIMBRA PLUS - CHIMIE", "show KALIMBRA PLUS !"}));
}

}  // namespace
}  // namespace kalimbra

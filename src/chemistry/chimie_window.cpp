// The `Chimie` window as data: legend, three action buttons and "SORTIR !".
// Wording kept as users know it, misspellings included.
#include "chemistry/chimie_window.h"

#include "chemistry/chemistry_actions.h"
#include "window/farewells.h"

namespace kalimbra {

namespace {

constexpr Rgb WHITE{0xFFFFFF};

constexpr const char* LEGEND =
    "Quoi ? Le vert Jaune Rouge ? Eh bien c'est simple, il s'agit des couleur du Korvane Le Vert "
    "qui signifie la Vegetation est utilise ici pour obtenir des infos sur les elements chimiques "
    "de la table periodique, Le Jaune signifie la Richesse est utilise ici pour equilibrer les "
    "equation de combustions des Alcool et en fin le rouge Signe de la Vaillance et du Patriotise "
    "est utilise pour equibrer les equations de combustions des Hydrocarbures ! Mon Pays est cool "
    "tu devrais faire un saut si tu n'y ai pas encore mis pied !";

WindowTable makeChimieWindow() {
    const Font action{TIMES, 9.75, BOLD};
    const Font leave{TIMES, 9, BOLD | ITALIC};
    const Font legend{TIMES, 9.75, BOLD | ITALIC};
    using K = ControlKind;
    WindowTable table{
        .name = "Chimie",
        .caption = "- KALIMBRA PLUS - CHIMIE",
        .clientWidthTwips = 8280,
        .clientHeightTwips = 5115,
        .background = {},
        .backgroundPicture = Picture::ChimieBands,
        .icon = Picture::Icon,
        .controls = {},
    };
    // The tab order starts at the yellow button, so Enter right after opening burns an alcohol.
    // clang-format off
    table.controls = {
        // name      kind       caption
        //  {left, top, width, height}  background foreground font  tooltip tab click
        {"Command3", K::Button, "Voir les caracteristiques d'un element du tableau de Mendeleiv !",
            {2280, 2280, 5775, 615}, GREEN,  {},    action, {}, 2, Click::run(LOOK_UP_ELEMENT)},
        {"Command1", K::Button, "Equilibrer une equation de Combustion d'un Alcool de formule CnH(2n+1)",
            {2280, 3120, 5775, 615}, YELLOW, {},    action, {}, 0, Click::run(BALANCE_ALCOHOL_COMBUSTION)},
        {"Command2", K::Button, "Equilibrer une equation de Combustion d'un Hydrocarbure de formule CxHy",
            {2280, 3960, 5775, 615}, RED,    {},    action, {}, 1, Click::run(BALANCE_HYDROCARBON_COMBUSTION)},
        {"Command4", K::Button, "SORTIR !",
            {6960, 4680, 975, 375},  CYAN,   {},    leave,  {}, 4, Click::leave(helpOfferFarewell())},
        {"Label1",   K::Label,  LEGEND,
            {120, 360, 7935, 1455},  {},     WHITE, legend, {}, 3, Click::none()},
    };
    // clang-format on
    return table;
}

}  // namespace

const WindowTable& chimieWindow() {
    static const WindowTable table = makeChimieWindow();
    return table;
}

}  // namespace kalimbra

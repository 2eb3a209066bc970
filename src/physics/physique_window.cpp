// The satellite page: a text about satellites, the five calculators and "SORTIR !".
// Wording and runs of spaces kept as users know them, misspellings included.
#include "physics/physique_window.h"

#include "physics/physics_actions.h"
#include "window/farewells.h"

namespace kalimbra {

// Describes the satellite window as data: a text, five calculator buttons and a leaving button
// over a picture. makePhysiqueWindow puts satelliteText into a label and ties the calculators to
// the named actions of physics_actions.h, while the leaving click carries the text from
// helpOfferFarewell. physiqueWindow builds the table on its first call and returns the same one
// from then on.
std::string satelliteText() {
    // Adjacent literals are joined with nothing between them, so each piece must bring its own
    // space at the seam.
    return "      Un satellite est geostationnaire s'il gravite au tour de la terre en suivant "
           "l'equateur. Il exite des satellites artifitiels graces aux quels nous pouvons "
           "comuniquer par telephone par le net etc...  et qui  aide aussi la meteo pour la "
           "prevision du temps.Le premier satellite artificiel appeler "
           "\"Voyager\""
           " fut lance en 1957. Il en exite aussi des satellites naturelles tel que la Lune. Sans "
           "les satellites il serais impossible de faire de la terre un village planetaire.";
}

namespace {

// Rows follow the page, from the upper buttons to the lower ones, not the tab order: "SORTIR !"
// has tab 0, then come Acceleration, Energie, Position, Periode and Vitesse, and the label is last
// with 6. Moving a row therefore leaves the tab order alone.
WindowTable makePhysiqueWindow() {
    // Shared by the six buttons; the label sets its own smaller font in its row.
    const Font button{TIMES, 9.75, BOLD | ITALIC};
    using K = ControlKind;
    // At 96 dpi, 15 twips make a pixel, so the client area is 529 by 373 pixels. The upper buttons
    // start every 2640 and are 2415 wide, which leaves gaps of 225 and a margin of 120 on both
    // sides: 5400 + 2415 + 120 = 7935.
    WindowTable table{
        .name = "Physique",
        .caption = "- KALIMBRA PLUS - Satellites -",
        .clientWidthTwips = 7935,
        .clientHeightTwips = 5595,
        .background = {},
        .backgroundPicture = Picture::PhysiqueMoon,
        .icon = Picture::Icon,
        .controls = {},
    };
    // clang-format off
    table.controls = {
        // name      kind      caption          left  top   width height background foreground font
        {"Command1", K::Button, "Acceleration", {120,  2400, 2415, 1095}, GREEN,  {},   button,
            "Calcule l'acceleration d'un satellite !",
            1, Click::run(COMPUTE_ACCELERATION)},
        {"Command5", K::Button, "Periode",      {2760, 2400, 2415, 1095}, YELLOW, {},   button,
            "Calcule la periode de d'evolution d'un satellite !",
            4, Click::run(COMPUTE_PERIOD)},
        {"Command2", K::Button, "Energie",      {5400, 2400, 2415, 1095}, RED,    {},   button,
            "Calcule les energies cinetique, potentielle et mecanique d'un satellite !",
            2, Click::run(COMPUTE_ENERGIES)},
        {"Command6", K::Button, "Vitesse",      {1320, 3600, 2415, 1095}, GREEN,  {},   button,
            "Calcule la vitesse d'un satellite !",
            5, Click::run(COMPUTE_SPEED)},
        {"Command3", K::Button, "Position",     {3840, 3600, 2415, 1095}, YELLOW, {},   button,
            "Calcule l'altitude d'un satellite !",
            3, Click::run(COMPUTE_ALTITUDE)},
        {"Command4", K::Button, "SORTIR !",     {2520, 4920, 2415, 615},  RED,    {},   button,
            "Clique ici pour sortir",
            0, Click::leave(helpOfferFarewell())},
        {"Label1",   K::Label,  satelliteText(), {120, 240,  7695, 1095}, {},     BLUE, {TIMES, 9, BOLD},
            {},
            6, Click::none()},
    };
    // clang-format on
    return table;
}

}  // namespace

// The table lives until the program ends, so callers may keep the reference.
const WindowTable& physiqueWindow() {
    static const WindowTable table = makePhysiqueWindow();
    return table;
}

}  // namespace kalimbra

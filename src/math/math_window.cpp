// The mathematics window: equations, systems and complex numbers in three coloured columns.
// Wording kept as users know it, misspellings included.
#include "math/math_window.h"

#include "math/math_actions.h"
#include "window/settings.h"

namespace kalimbra {

// Describes the mathematics window as data: its size, picture, texts, controls and what a click on
// each one does. makeMathWindow assembles the table, taking the introduction as a label's caption
// and the farewell as the text of the leaving click, and mathWindow builds it on the first call
// and hands out the same object afterwards. Calculation buttons hold the named actions declared in
// math_actions.h, so no mathematics is done here. The two texts are also public functions, which
// build a fresh string at each call.
std::string mathFarewell() {
    return std::string{
               " Si ton prof te donne du file a retordre avec ses equations et systemes "
               "d'equation ou s'il prefere t'exploser par les complexes, pense a ton vieu "
               "copin KALIMBRA PLUS. Si t'as des questions ou des sugestions ecris ZAKO "
               "par E-mail a "} +
           std::string{CONTACT_EMAIL} + " ou par telephone au " + std::string{CONTACT_PHONE} + ".";
}

std::string mathIntroduction() {
    // The first piece is made a std::string so that every + after it joins text; a bare literal
    // plus the '"' character would be pointer arithmetic.
    return std::string{
               "La plus part des problemes dans la vie pratique se ramenent a des "
               "equations et des systemes d'equations. En math n'inexistance de la racine "
               "carre d'un nombre negatif donne naissance a un nouvel ensemble, appele "
               "ensemble des nombre complexe C dont le elements sont sous la forme "} +
           '"' + " z = a + jb" + '"' +
           " ou   j\u00b2 = -1 .La constante a est la partie reelle et la constante b est la "
           "partie imaginaire.";
}

namespace {

// Rows are written in tab order, 0 to 16, and the number is also spelled out in each row, so a
// control inserted in the middle means renumbering those after it. Names do not follow that order
// and skip Command10. Buttons carry their colour as background and labels as foreground, the other
// being left empty; each heading shares the colour of the buttons under it. Only the three
// headings give the last entry, the alignment; the other rows leave it at its default.
WindowTable makeMathWindow() {
    // Used by the three column headings only; the introduction and the calculation buttons take
    // the smaller body font.
    const Font heading{TIMES, 14.25, BOLD | ITALIC};
    const Font body{TIMES, 9.75, BOLD | ITALIC};
    // A Font with nothing set, used by the "SORTIR !" button alone.
    const Font systemDefault{};
    using K = ControlKind;
    // A twip is 1/1440 inch, or 1/15 pixel at 96 dpi, so the client area is 593 by 376 pixels
    // there. The button columns span 360 to 2895, 3360 to 5775 and 6240 to 8655, with gaps of 465,
    // and all three end at 5055, which leaves 225 above "SORTIR !" at 5280. The system buttons are
    // 375 high and start every 480, so a seventh in that column would run into "SORTIR !". The
    // named members must stay in the order WindowTable declares them, as C++ requires.
    WindowTable table{
        .name = "Math",
        .caption = "- KALIMBRA PLUS - MAths -",
        .clientWidthTwips = 8895,
        .clientHeightTwips = 5640,
        .background = {},
        .backgroundPicture = Picture::MathStreaks,
        .icon = Picture::Icon,
        .controls = {},
    };
    // clang-format off
    table.controls = {
        // name       kind       caption                        left  top   width height background foreground  font
        //   tooltip                                                                              tab click
        {"Label1",    K::Label,  "Equations",                   {720,  1680, 2055, 375},  {},     GREEN,      heading,
            {},                                                                                   0,  Click::none(), {.alignment = Alignment::Centre}},
        {"Label2",    K::Label,  "Systemes",                    {3600, 1680, 2055, 375},  {},     YELLOW,     heading,
            {},                                                                                   1,  Click::none(), {.alignment = Alignment::Centre}},
        {"Label3",    K::Label,  "Nombres Coplexes",            {6240, 1680, 2295, 375},  {},     RED,        heading,
            {},                                                                                   2,  Click::none(), {.alignment = Alignment::Centre}},
        {"Command1",  K::Button, "SORTIR !",                    {600,  5280, 8055, 255},  CYAN,   {},         systemDefault,
            "Cliquez ici pour sortir !",                                                          3,  Click::leave(mathFarewell())},
        {"Label4",    K::Label,  mathIntroduction(),            {120,  240,  8655, 1095}, {},     LIGHT_CYAN, body,
            {},                                                                                   4,  Click::none()},
        {"Command2",  K::Button, "a X\u00b2 + bX + c = 0",      {360,  3720, 2535, 1335}, GREEN,  {},         body,
            "Resolution d'equations du second degre dans C",                                      5,  Click::run(SOLVE_SECOND_DEGREE)},
        {"Command3",  K::Button, "aX + b = 0",                  {360,  2280, 2535, 1335}, GREEN,  {},         body,
            "Equations du 1er degre !",                                                           6,  Click::run(SOLVE_FIRST_DEGREE)},
        {"Command4",  K::Button, "2 equations a 2 inconnues",   {3360, 2280, 2415, 375},  YELLOW, {},         body,
            "Resolution de syseme de 2 equations lineaires a deux inconnues",                     7,  Click::run(SOLVE_SYSTEM_2)},
        {"Command5",  K::Button, "3 equations a 3 inconnues",   {3360, 2760, 2415, 375},  YELLOW, {},         body,
            "Resolution de syseme de 3 equations lineaires a 3 inconnues",                        8,  Click::run(SOLVE_SYSTEM_3)},
        {"Command6",  K::Button, "4 equations a 4 inconnues",   {3360, 3240, 2415, 375},  YELLOW, {},         body,
            "Resolution de syseme de 4 equations lineaires a 4 inconnues",                        9,  Click::run(SOLVE_SYSTEM_4)},
        {"Command7",  K::Button, "5 equations a 5 inconnues",   {3360, 3720, 2415, 375},  YELLOW, {},         body,
            "Resolution de syseme de 5 equations lineaires a 5 inconnues",                        10, Click::run(SOLVE_SYSTEM_5)},
        {"Command8",  K::Button, "6 equations a 6 inconnues",   {3360, 4200, 2415, 375},  YELLOW, {},         body,
            "Resolution de syseme de 6 equations lineaires a 6 inconnues",                        11, Click::run(SOLVE_SYSTEM_6)},
        {"Command9",  K::Button, "Somme - Produit !",           {3360, 4680, 2415, 375},  YELLOW, {},         body,
            "Resolution de systeme ou la somme et le produit des inconnue sont connues",          12, Click::run(SOLVE_SUM_PRODUCT)},
        {"Command11", K::Button, "Somme",                       {6240, 2400, 2415, 495},  RED,    {},         body,
            "Additionne deux nombres complexes",                                                  13, Click::run(ADD_COMPLEX)},
        {"Command12", K::Button, "Produit",                     {6240, 3120, 2415, 495},  RED,    {},         body,
            "fait le produit de deux nombres complexe",                                           14, Click::run(MULTIPLY_COMPLEX)},
        {"Command13", K::Button, "Rapport",                     {6240, 3840, 2415, 495},  RED,    {},         body,
            "fait le rapport de deux nombre complexe",                                            15, Click::run(DIVIDE_COMPLEX)},
        {"Command14", K::Button, "Module et Argument",          {6240, 4560, 2415, 495},  RED,    {},         body,
            "Calcule l'argument et le module de nombre complexes",                                16, Click::run(MODULUS_AND_ARGUMENT)},
    };
    // clang-format on
    return table;
}

}  // namespace

// The reference stays valid until the program ends, and callers share one table they cannot
// change.
const WindowTable& mathWindow() {
    // Initialised once, even if several threads make the first call together; the farewell and
    // introduction are evaluated at that moment and not again.
    static const WindowTable table = makeMathWindow();
    return table;
}

}  // namespace kalimbra

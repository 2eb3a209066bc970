// The main menu: three subject tiles, the author's picture, the credit line and "QUITER".
// Wording kept as users know it, misspellings included.
#include "shell/index_window.h"

#include "chemistry/chimie_window.h"
#include "math/math_window.h"
#include "physics/physique_window.h"
#include "shell/zako_window.h"
#include "window/settings.h"

namespace kalimbra {

// Becomes the farewell of the "QUITER" button when the table is built; handleClick tells it before
// it unloads the window.
std::string quitFarewell() {
    // The first literal is made a std::string so that + joins texts; two bare literals cannot be
    // added.
    return std::string{
               " Merci d'utiliser KALIMBRA PLUS.N'hesite pas de me contacter par e-mail a "} +
           std::string{CONTACT_EMAIL} + " ou par telephone au " + std::string{CONTACT_PHONE} +
           ".A la prochaine sur KALIMBRA PLUS.";
}

std::string creditLine() {
    return std::string{AUTHOR_FULL_NAME} + " dit ZAKO - " + std::string{CONTACT_EMAIL} + " - " +
           std::string{CONTACT_PHONE};
}

namespace {

// The leading spaces fill the first lines of a tile so its word stands lower.
std::string tileCaption(int spaces, std::string_view word) {
    // `spaces` must not be negative: the cast would turn -1 into a huge count and the string would
    // throw. The parentheses matter, since braces would read the two values as a list of
    // characters. For example, 87 and "MATHS" give 92 characters.
    return std::string(static_cast<std::size_t>(spaces), ' ') + std::string{word};
}

// Tile targets are read from the tables of the windows they open, so building this table calls
// those windows' functions; none of them may call indexWindow() while its table is being made.
// menuControlOpening searches these controls, so each destination in MENU_SHORTCUTS needs one here
// that opens it.
WindowTable makeIndexWindow() {
    const Font title{TIMES, 26.25, BOLD};
    const Font tile{TIMES, 18, BOLD};
    using K = ControlKind;
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the client area is
    // 528 by 340 pixels. Neighbouring tiles overlap by 15: the first ends at 360 + 2415 = 2775,
    // the second starts at 2760.
    WindowTable table{
        .name = "index",
        .caption = "KALIMBRA PLUS !",
        .clientWidthTwips = 7920,
        .clientHeightTwips = 5100,
        .background = LIGHT_BLUE,
        .backgroundPicture = Picture::IndexWaves,
        .icon = Picture::Icon,
        .controls = {},
    };
    // clang-format off
    table.controls = {
        // name      kind      caption                        left  top   width height background    foreground font                          tooltip
        {"Label1",   K::Label, "KALIMBRA PLUS !",             {240,  120,  5415, 735},  {},          {},        title,                          {},
            0, Click::none(), {.alignment = Alignment::Centre}},
        {"Label2",   K::Label, tileCaption(87, "MATHS"),      {360,  1080, 2415, 3375}, GREEN,       {},        tile,
            "Cliquez sur cette couleur pour acceder aux equations et systemes d'equations mathematiques !",
            0, Click::open(mathWindow().name), {.opaque = true, .leadingSpacesWrap = true}},
        {"Label3",   K::Label, tileCaption(83, "PHYSIQUES"),  {2760, 1080, 2415, 3375}, YELLOW,      {},        tile,
            "Cliquez sur cette couleur pour accedez aux equations des satellites geostationnaires",
            0, Click::open(physiqueWindow().name), {.opaque = true, .leadingSpacesWrap = true}},
        {"Label4",   K::Label, tileCaption(86, "CHIMIES"),    {5160, 1080, 2415, 3375}, RED,         {},        tile,
            "Cliquez sur cette couleur pour acceder aux equtions de combustions et a la table de periodique des elements chimiques!",
            0, Click::open(chimieWindow().name), {.opaque = true, .leadingSpacesWrap = true}},
        {"Label5",   K::Label, creditLine(),                  {240,  4680, 5655, 255},  {},          CYAN,      {TIMES, 8.25, BOLD | ITALIC},      {},
            0, Click::none()},
        {"Image1",   K::Picture, {},                          {7080, 240,  480,  480},  {},          {},        {},
            "Cliquez ici pour me decouvrir !",
            0, Click::open(zakoWindow().name), {.picture = Picture::Icon}},
        {"Command1", K::Button, "QUITER",                     {6720, 4560, 855,  375},  RED,         {},        {TIMES, 8.25, BOLD},
            "Cette commande met fin a votre session !",
            0, Click::quit(quitFarewell())},
    };
    // clang-format on
    return table;
}

}  // namespace

const WindowTable& indexWindow() {
    // Built on the first call and shared from then on; allWindows() stores its address, so it must
    // stay a static and not become a temporary.
    static const WindowTable table = makeIndexWindow();
    return table;
}

}  // namespace kalimbra

// The author page: the portrait, the date and time, a greeting by the hour and "Sortir".
// Wording kept as users know it, misspellings included.
#include "shell/zako_window.h"

#include "shell/greeting.h"
#include "window/settings.h"

namespace kalimbra {

std::string zakoCaption() {
    return "- " + std::string{AUTHOR_FULL_NAME} + " dit ZAKO - " + std::string{AUTHOR_NATIONALITY} +
           " - " + std::string{CONTACT_EMAIL} + " - " + std::string{CONTACT_PHONE} + " -";
}

std::string zakoIntroduction() {
    return "Salut a toi ! Je suis " + std::string{AUTHOR_FULL_NAME} +
           ", mais mes amis m'appellent ZAKO. J'ai 19 ans et je fete mon anniversaire le 21 "
           "juin. Je suis de nationalite " +
           std::string{AUTHOR_NATIONALITY} +
           ". J'aime la programmation, les mathematiques, la physique, la musique et le football. "
           "Mon numero de telephone est le " +
           std::string{CONTACT_PHONE} + " et mon e-mail est " + std::string{CONTACT_EMAIL} +
           " : n'hesite pas a m'ecrire ou a m'appeler ! Passe aussi sur mon site " +
           std::string{AUTHOR_WEB_SITE} +
           ", ou tu peux telecharger gratuitement mes autres programmes.";
}

std::string dateAndTimeText(const LocalDateTime& moment, const DateTimeFormat& format) {
    return "Aujourd'huit c'est le, " + format.shortDate(moment) + "\n" + "Il est, " +
           format.longTime(moment);
}

namespace {

// The date line and the greeting come from two readings, so across the turn of an hour the
// line may still show the old hour while the greeting follows the new one.
std::vector<ControlChange> loadZako(const LoadContext& context) {
    std::vector<ControlChange> changes;
    changes.push_back({"Label2", dateAndTimeText(context.clock.now(), context.format), {}});
    const Greeting greeting = greetingFor(context.clock.now().hour);
    changes.push_back({"Label3", std::string{greeting.text}, greeting.colour});
    return changes;
}

WindowTable makeZakoWindow() {
    const Font font{TIMES, 12, BOLD | ITALIC};
    using K = ControlKind;
    WindowTable table{
        .name = "ZAKO",
        .caption = zakoCaption(),
        .clientWidthTwips = 8220,
        .clientHeightTwips = 6330,
        .background = {},
        .backgroundPicture = Picture::ZakoPortrait,
        .icon = Picture::None,
        .controls = {},
        .load = loadZako,
    };
    // clang-format off
    table.controls = {
        // name      kind       caption             left  top   width height background foreground font
        {"Command1", K::Button, "Sortir",           {4800, 5970, 3255, 285},  CYAN,     {},        font,
            {}, 1, Click::leave("")},
        {"Label3",   K::Label,  "Label3",           {3360, 0,    4695, 975},  {},       YELLOW,    font,
            {}, 3, Click::none()},
        {"Label2",   K::Label,  "Label2",           {3360, 1320, 4695, 615},  {},       CYAN,      font,
            {}, 2, Click::none()},
        {"Label1",   K::Label,  zakoIntroduction(), {120,  4200, 8055, 1935}, {},       BLUE,      {TIMES, 11.25, BOLD | ITALIC},
            {}, 0, Click::none()},
    };
    // clang-format on
    return table;
}

}  // namespace

const WindowTable& zakoWindow() {
    static const WindowTable table = makeZakoWindow();
    return table;
}

}  // namespace kalimbra

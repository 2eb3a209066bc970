// The help and the complaints in French (with its no-break spaces) and in English; the version
// comes from the build.
#include "ui/command_line_texts.h"

namespace kalimbra {

// Written by hand rather than taken from the parser: an option added to readCommandLine must be
// added to both texts here. Any language but French gets the English one.
QString helpText(HelpLanguage language) {
    if (language == HelpLanguage::French) {
        return QStringLiteral(
            "Utilisation\u00a0: kalimbra [OPTION]...\n"
            "Ouvre KALIMBRA PLUS, la calculatrice scolaire, sur son menu principal.\n"
            "\n"
            "Options\u00a0:\n"
            "  -h, --help       afficher cette aide et quitter\n"
            "  -v, --version    afficher le numéro de version et quitter\n"
            "\n"
            "Les options de Qt, comme -platform, -style ou -reverse, sont transmises à Qt.\n");
    }
    return QStringLiteral(
        "Usage: kalimbra [OPTION]...\n"
        "Open KALIMBRA PLUS, the school calculator, on its main menu.\n"
        "\n"
        "Options:\n"
        "  -h, --help       display this help and exit\n"
        "  -v, --version    output version information and exit\n"
        "\n"
        "Qt's options, such as -platform, -style or -reverse, are passed on to Qt.\n");
}

QString versionText() {
    // The three pieces are joined at compile time, so KALIMBRA_VERSION must be defined as a quoted
    // string literal.
    return QStringLiteral("kalimbra (KALIMBRA PLUS) " KALIMBRA_VERSION "\n");
}

// For "kalimbra 12" refusal() passes isOption as false, giving "unexpected argument '12'"; "--foo"
// gives "unknown option '--foo'", and so does "--help=1", whose name is known but takes no value.
QString badArgumentText(HelpLanguage language, const QString& argument, bool isOption) {
    if (language == HelpLanguage::French) {
        const QString what =
            isOption ? QStringLiteral("option inconnue") : QStringLiteral("argument inattendu");
        return QStringLiteral(
                   "kalimbra\u00a0: %1 «\u00a0%2\u00a0». Essayez "
                   "«\u00a0kalimbra --help\u00a0».\n")
            .arg(what, argument);
    }
    const QString what =
        isOption ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument");
    // One arg() call fills both places in a single pass, so a "%1" typed inside the argument is
    // printed as it stands.
    return QStringLiteral("kalimbra: %1 '%2'. Try 'kalimbra --help'.\n").arg(what, argument);
}

}  // namespace kalimbra

// The arguments the program answers itself, and those it leaves to Qt.
#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace kalimbra {
namespace {

// When startsProgram is true the last three fields are not compared, so those rows fill them with
// neutral values.
struct Case {
    QStringList arguments;
    HelpLanguage language;
    bool startsProgram;
    int exitCode;
    bool toStandardError;
    QString firstLine;
};

// KALIMBRA_VERSION is joined to the text at compile time, so it has to be defined as a string
// literal. The same line is expected in both languages.
const QString VERSION_LINE = QStringLiteral("kalimbra (KALIMBRA PLUS) " KALIMBRA_VERSION);

TEST(CommandLine, AnswersItsOwnOptionsAndLeavesQtsToQt) {
    using enum HelpLanguage;
    // The no-break spaces around the French punctuation are part of the expected text; ordinary
    // spaces would fail the comparison.
    const QString french_unknown = QStringLiteral(
        "kalimbra\u00a0: option inconnue «\u00a0--foo\u00a0». "
        "Essayez «\u00a0kalimbra --help\u00a0».");
    // Order matters in several rows. "--foo" before "--help" is still an error with code 2, so a
    // later help request does not rescue it. After "--", "-platform" is a plain argument and no
    // longer Qt's option. "--version=2" is refused as unknown, since the option takes no value.
    const Case cases[] = {
        {{"kalimbra"}, French, true, 0, false, {}},
        {{"kalimbra", "-platform", "offscreen", "-reverse"}, English, true, 0, false, {}},
        {{"kalimbra", "--platform=offscreen", "-style", "fusion", "--stylesheet", "a.qss",
          "-display", ":1", "-geometry", "300x200+0+0", "-widgetcount"},
         French,
         true,
         0,
         false,
         {}},
        {{"kalimbra", "--help"},
         French,
         false,
         0,
         false,
         "Utilisation\u00a0: kalimbra [OPTION]..."},
        {{"kalimbra", "-h"}, English, false, 0, false, "Usage: kalimbra [OPTION]..."},
        {{"kalimbra", "-help"}, English, false, 0, false, "Usage: kalimbra [OPTION]..."},
        {{"kalimbra", "--version"}, French, false, 0, false, VERSION_LINE},
        {{"kalimbra", "-platform", "offscreen", "-v"}, English, false, 0, false, VERSION_LINE},
        {{"kalimbra", "--foo"}, French, false, 2, true, french_unknown},
        {{"kalimbra", "-style", "fusion", "--foo", "--help"},
         French,
         false,
         2,
         true,
         french_unknown},
        {{"kalimbra", "--foo"},
         English,
         false,
         2,
         true,
         "kalimbra: unknown option '--foo'. Try 'kalimbra --help'."},
        {{"kalimbra", "--version=2"},
         English,
         false,
         2,
         true,
         "kalimbra: unknown option '--version=2'. Try 'kalimbra --help'."},
        {{"kalimbra", "devoir.txt"},
         English,
         false,
         2,
         true,
         "kalimbra: unexpected argument 'devoir.txt'. Try 'kalimbra --help'."},
        {{"kalimbra", "--", "-platform"},
         French,
         false,
         2,
         true,
         "kalimbra\u00a0: argument inattendu «\u00a0-platform\u00a0». "
         "Essayez «\u00a0kalimbra --help\u00a0»."},
    };
    for (const Case& c : cases) {
        // Names the failing row by its arguments, as all the rows share one test.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLineOutcome outcome = readCommandLine(c.arguments, c.language);
        EXPECT_EQ(outcome.startsProgram, c.startsProgram);
        if (c.startsProgram) continue;
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.toStandardError, c.toStandardError);
        EXPECT_TRUE(outcome.text.endsWith(u'\n'));
        // Only the text before the first line break is compared, so the rest of the help can
        // change without touching these rows.
        EXPECT_EQ(outcome.text.section(u'\n', 0, 0).toStdString(), c.firstLine.toStdString());
        // A complaint is one line.
        if (c.toStandardError) {
            // With the final line break checked above, a count of one leaves no room for a second
            // line.
            EXPECT_EQ(outcome.text.count(u'\n'), 1);
        }
    }
}

TEST(CommandLine, QtsOptionsAreTakenOutWithTheirValues) {
    // "-platform" and "--qwindowtitle" each take the next word with them, "-style=fusion" carries
    // its value itself and "-reverse" has none. "-x" is not Qt's, so it stays for the program to
    // judge.
    EXPECT_EQ(withoutQtOptions({"kalimbra", "-platform", "offscreen", "-x", "-style=fusion",
                                "-reverse", "--qwindowtitle", "Titre", "y"}),
              QStringList({"kalimbra", "-x", "y"}));
    // A valued option last, its value missing, takes nothing else away.
    EXPECT_EQ(withoutQtOptions({"kalimbra", "-h", "-style"}), QStringList({"kalimbra", "-h"}));
    // Even the program name may be absent, so the first element cannot be assumed to exist.
    EXPECT_TRUE(withoutQtOptions({}).isEmpty());
}

TEST(CommandLine, SpeaksTheFirstOfTheUsersLanguagesItKnows) {
    using enum HelpLanguage;
    // The list is read in order of preference: "de-DE", "fr-CA" skips German and gives French,
    // while "en-US", "fr-FR" stops at English. The region does not matter, and English is the
    // answer when nothing matches or the list is empty.
    const std::pair<QStringList, HelpLanguage> cases[] = {
        {{"fr-FR", "fr"}, French},
        {{"en-US", "fr-FR"}, English},
        {{"de-DE", "fr-CA"}, French},
        {{"C"}, English},
        {{}, English},
        {{"de-DE"}, English},
    };
    for (const auto& [languages, expected] : cases) {
        EXPECT_EQ(helpLanguageFor(languages), expected) << languages.join(u',').toStdString();
    }
}

}  // namespace
}  // namespace kalimbra

// What the program's arguments ask for, read before anything needs a display.
#pragma once

#include <QString>
#include <QStringList>

namespace kalimbra {

/// The language of the help, the version and the complaints about the arguments.
enum class HelpLanguage { French, English };

/// What to do with the arguments: start the program, or print a text and end with a code.
struct CommandLineOutcome {
    bool startsProgram = true;
    QString text;  ///< Printed, ending with a newline, when the program does not start.
    bool toStandardError = false;
    int exitCode = 0;
};

/// French when the first of the user's languages that the help speaks is French (as Qt's own
/// translations are chosen, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG); English otherwise.
HelpLanguage helpLanguageFor(const QStringList& uiLanguages);

/// Qt's documented options, with their values, taken out: QApplication reads those itself.
QStringList withoutQtOptions(const QStringList& arguments);

/// Reads the arguments, the program's name first, as the program was started with them.
CommandLineOutcome readCommandLine(const QStringList& arguments, HelpLanguage language);

}  // namespace kalimbra

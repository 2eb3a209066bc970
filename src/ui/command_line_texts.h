// The texts of the command line, in French and in English.
#pragma once

#include <QString>

#include "ui/command_line.h"

namespace kalimbra {

/// The answer to --help, whole.
QString helpText(HelpLanguage language);

/// The answer to --version, as « program (package) version ».
QString versionText();

/// The one line saying an argument was not understood, and where to look.
QString badArgumentText(HelpLanguage language, const QString& argument, bool isOption);

}  // namespace kalimbra

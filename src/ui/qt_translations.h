// Qt's own texts (dialog buttons and the like) in the user's language.
#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace kalimbra {

/// Installs Qt's translation for the locale, if one is installed; tells whether it was.
bool installQtTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace kalimbra

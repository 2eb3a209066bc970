// Qt's own translations, so standard buttons speak the user's language.
#include "ui/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kalimbra {

bool installQtTranslations(QCoreApplication& application, const QLocale& locale) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kalimbra

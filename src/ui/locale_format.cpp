// The decimal separator of a Qt locale, as the calculations read and write numbers.
#include "ui/locale_format.h"

namespace kalimbra {

NumberFormat numberFormatFor(const QLocale& locale) {
    return NumberFormat{locale.decimalPoint().toStdString()};
}

std::optional<QLocale> localeNamed(const std::string& name) {
    const QString qtName = QString::fromStdString(name);
    const QLocale locale{qtName};
    // Qt falls back to the C locale for names it does not know, without saying so.
    const QString language = qtName.section(u'.', 0, 0).section(u'@', 0, 0);
    const bool namesC = language == u"C" || language == u"POSIX";
    if (locale.language() == QLocale::C && !namesC) return std::nullopt;
    return locale;
}

std::optional<NumberFormat> numberFormatForLocaleName(const std::string& name) {
    const std::optional<QLocale> locale = localeNamed(name);
    if (!locale) return std::nullopt;
    return numberFormatFor(*locale);
}

NumberFormat userNumberFormat() {
    return numberFormatFor(QLocale::system());
}

}  // namespace kalimbra

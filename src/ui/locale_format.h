// The user's number format, taken from a Qt locale.
#pragma once

#include <optional>
#include <string>

#include <QLocale>

#include "core/number_format.h"

namespace kalimbra {

/// The number format of a locale: its decimal point as UTF-8.
NumberFormat numberFormatFor(const QLocale& locale);

/// The locale of a name such as "fr_FR", "en_US" or "C"; nothing when Qt does not know it.
std::optional<QLocale> localeNamed(const std::string& name);

/// The number format of a named locale; nothing when the name is unknown.
std::optional<NumberFormat> numberFormatForLocaleName(const std::string& name);

/// The number format of the user's locale (LC_ALL, LC_NUMERIC, LANG).
NumberFormat userNumberFormat();

}  // namespace kalimbra

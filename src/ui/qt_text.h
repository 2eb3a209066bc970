// Text crosses between the core (UTF-8) and Qt (UTF-16) only here.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace kalimbra {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace kalimbra

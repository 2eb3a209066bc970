// The afternoon time the locale tests show, written as the locale data at hand writes it: newer
// data puts a narrow no-break space before PM where older data puts a space.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace kalimbra::testing {

/// 14:05:09 in `locale`: its own short writing of 14:05 ("2:05 PM", "14:05") with the seconds.
inline QString afternoonWithSeconds(const QLocale& locale) {
    QString time = locale.toString(QTime(14, 5), QLocale::ShortFormat);
    return time.insert(time.indexOf(QLatin1String(":05")) + 3, QLatin1String(":09"));
}

}  // namespace kalimbra::testing

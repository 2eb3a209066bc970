// The local date and time read from the computer's clock through Qt.
#include "ui/system_clock.h"

#include <QDateTime>

namespace kalimbra {

LocalDateTime SystemClock::now() {
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace kalimbra

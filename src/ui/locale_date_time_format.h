// Dates and times in the formats of a Qt locale.
#pragma once

#include <QLocale>
#include <QString>

#include "window/date_time_format.h"

namespace kalimbra {

/// The locale's long time format with its time-zone token, and whatever frames it, taken out.
QString longTimeFormatWithoutZone(const QLocale& locale);

class LocaleDateTimeFormat : public DateTimeFormat {
  public:
    explicit LocaleDateTimeFormat(QLocale locale);

    std::string shortDate(const LocalDateTime& moment) const override;
    std::string longTime(const LocalDateTime& moment) const override;

  private:
    QLocale locale_;
    QString longTimeFormat_;
};

}  // namespace kalimbra

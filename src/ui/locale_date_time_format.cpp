// Short dates and zone-free long times written by a Qt locale.
#include "ui/locale_date_time_format.h"

#include <QDate>
#include <QTime>
#include <utility>
#include <vector>

#include "ui/qt_text.h"

namespace kalimbra {

namespace {

constexpr QChar QUOTE = u'\'';
constexpr QChar ZONE = u't';

// The [start, end) spans of the time-zone tokens outside quoted text.
std::vector<std::pair<qsizetype, qsizetype>> zoneTokens(const QString& format) {
    std::vector<std::pair<qsizetype, qsizetype>> tokens;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QUOTE) {
            quoted = !quoted;
        } else if (!quoted && format[i] == ZONE) {
            qsizetype end = i;
            while (end < format.size() && format[end] == ZONE) ++end;
            tokens.emplace_back(i, end);
            i = end - 1;
        }
    }
    return tokens;
}

bool framed(const QString& format, qsizetype start, qsizetype end) {
    if (start == 0 || end >= format.size()) return false;
    const QChar before = format[start - 1];
    const QChar after = format[end];
    return (before == u'(' && after == u')') || (before == u'[' && after == u']');
}

}  // namespace

QString longTimeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    const auto tokens = zoneTokens(format);
    // From the last token back, so the earlier spans stay where they were found.
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        auto [start, end] = *token;
        if (framed(format, start, end)) {
            --start;
            ++end;
        }
        // The blank that set the token apart goes with it: before it, or after it at the start.
        if (start > 0 && format[start - 1].isSpace()) {
            while (start > 0 && format[start - 1].isSpace()) --start;
        } else {
            while (end < format.size() && format[end].isSpace()) ++end;
        }
        format.remove(start, end - start);
    }
    return format.trimmed();
}

LocaleDateTimeFormat::LocaleDateTimeFormat(QLocale locale)
    : locale_(std::move(locale)), longTimeFormat_(longTimeFormatWithoutZone(locale_)) {}

std::string LocaleDateTimeFormat::shortDate(const LocalDateTime& moment) const {
    return toUtf8(
        locale_.toString(QDate(moment.year, moment.month, moment.day), QLocale::ShortFormat));
}

std::string LocaleDateTimeFormat::longTime(const LocalDateTime& moment) const {
    return toUtf8(
        locale_.toString(QTime(moment.hour, moment.minute, moment.second), longTimeFormat_));
}

}  // namespace kalimbra

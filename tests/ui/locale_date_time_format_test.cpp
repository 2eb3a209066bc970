// Dates and times in real Qt locale formats, with the time-zone name left out.
#include <QDateTime>
#include <QTest>

#include "support/locale_afternoon.h"
#include "ui/locale_date_time_format.h"

namespace {

// Checks how dates and times are written for a locale, using one fixed afternoon. A table compares
// exact short dates and long times for chosen locales, while a sweep over the locales Qt knows
// checks that dropping the zone leaves no zone name, stray blanks or empty brackets. The hour is
// past noon, so 12-hour and 24-hour formats give different text.
const kalimbra::LocalDateTime AFTERNOON{2024, 12, 13, 14, 5, 9};

}  // namespace

class LocaleDateTimeFormatTest : public QObject {
    Q_OBJECT
  private slots:
    void writesShortDateAndLongTime_data();
    void writesShortDateAndLongTime();
    void noLocaleShowsATimeZone();
};

void LocaleDateTimeFormatTest::writesShortDateAndLongTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // The zone token trails, leads or sits in brackets; some formats quote whole words.
    const auto row = [](const char* locale, const char* date, const char* time) {
        QTest::newRow(locale) << QString(locale) << QString(date) << QString(time);
    };
    row("fr_FR", "13/12/2024", "14:05:09");
    // The blank before PM is the locale data's own.
    const QString englishTime = kalimbra::testing::afternoonWithSeconds(QLocale("en_US"));
    // Added without the helper, which takes plain C strings, because this time is a computed
    // QString.
    QTest::newRow("en_US") << QString("en_US") << QString("12/13/24") << englishTime;
    row("de_DE", "13.12.24", "14:05:09");
    row("hr_HR", "13. 12. 2024.", "14:05:09");
    row("zh_CN", "2024/12/13", "14:05:09");
    row("nds_DE", "13.12.24", "Klock 14.05:09");
    row("fr_CA", "2024-12-13", "14 h 05 min 09 s");
}

void LocaleDateTimeFormatTest::writesShortDateAndLongTime() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // Braces are needed: with parentheses this line would declare a function.
    const kalimbra::LocaleDateTimeFormat format{QLocale(locale)};
    QCOMPARE(QString::fromStdString(format.shortDate(AFTERNOON)), date);
    QCOMPARE(QString::fromStdString(format.longTime(AFTERNOON)), time);
}

void LocaleDateTimeFormatTest::noLocaleShowsATimeZone() {
    // In UTC the zone token is written as "UTC", one text to search for in every locale.
    const QDateTime inUtc{QDate(2024, 12, 13), QTime(14, 5, 9), Qt::UTC};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString full = locale.toString(inUtc, locale.timeFormat(QLocale::LongFormat));
        const QString shown = locale.toString(inUtc, kalimbra::longTimeFormatWithoutZone(locale));
        const QByteArray where = (locale.name() + ": " + shown).toUtf8();
        // Guards the next check: if the full format showed no zone, finding none in the shortened
        // one would prove nothing.
        QVERIFY2(full.contains("UTC"), where.constData());
        QVERIFY2(!shown.contains("UTC"), where.constData());
        // Cutting a leading or trailing zone token can leave its separating blank behind, which
        // trimming would reveal.
        QVERIFY2(!shown.isEmpty() && shown == shown.trimmed(), where.constData());
        // A zone written in brackets must take them along: "14:05:09 (UTC)" may not become
        // "14:05:09 ()".
        QVERIFY2(!shown.contains("()") && !shown.contains("[]"), where.constData());
    }
}

QTEST_APPLESS_MAIN(LocaleDateTimeFormatTest)
#include "locale_date_time_format_test.moc"

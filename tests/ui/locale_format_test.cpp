// The decimal separator taken from Qt locales.
#include <QTest>

#include "ui/locale_format.h"

using kalimbra::NumberFormat;

// Checks that a locale name, or a QLocale, leads to the right decimal separator and that unusable
// names lead to nothing. Two of the tests are table-driven: Qt Test runs the function ending in
// _data first, then calls the test body once per row, where QFETCH reads the columns by name.
class LocaleFormatTest : public QObject {
    Q_OBJECT
  private slots:
    void namedLocaleGivesItsDecimalSeparator_data();
    void namedLocaleGivesItsDecimalSeparator();
    void unknownNameGivesNothing_data();
    void unknownNameGivesNothing();
    void formatOfLocaleIsItsDecimalPointAsUtf8();
};

void LocaleFormatTest::namedLocaleGivesItsDecimalSeparator_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("separator");
    // The locale name doubles as the row's label, so a failure report tells which name was looked
    // up.
    const auto row = [](const char* name, const char* separator) {
        QTest::newRow(name) << QString(name) << QString(separator);
    };
    row("fr_FR", ",");
    row("fr_FR.UTF-8", ",");
    row("en_US", ".");
    row("de_DE", ",");
    row("C", ".");
    row("C.UTF-8", ".");
    row("POSIX", ".");
}

void LocaleFormatTest::namedLocaleGivesItsDecimalSeparator() {
    QFETCH(QString, name);
    QFETCH(QString, separator);
    const std::optional<NumberFormat> format =
        kalimbra::numberFormatForLocaleName(name.toStdString());
    // QVERIFY leaves the function on failure, so the optional is not dereferenced below when it is
    // empty.
    QVERIFY(format);
    QCOMPARE(format->decimalSeparator, separator.toStdString());
}

void LocaleFormatTest::unknownNameGivesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("made-up code") << "xx_YY";
    QTest::newRow("not a locale") << "francais";
}

void LocaleFormatTest::unknownNameGivesNothing() {
    QFETCH(QString, name);
    QVERIFY(!kalimbra::numberFormatForLocaleName(name.toStdString()));
    QVERIFY(!kalimbra::localeNamed(name.toStdString()));
}

void LocaleFormatTest::formatOfLocaleIsItsDecimalPointAsUtf8() {
    // Egyptian Arabic writes its decimal point outside ASCII: U+066B.
    const QLocale arabic{QLocale::Arabic, QLocale::Egypt};
    // In UTF-8, U+066B splits into 11001 and 101011, giving the bytes 0xD9 and 0xAB.
    QCOMPARE(kalimbra::numberFormatFor(arabic).decimalSeparator, std::string{"\xD9\xAB"});
}

QTEST_APPLESS_MAIN(LocaleFormatTest)
#include "locale_format_test.moc"

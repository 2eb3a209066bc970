// Qt's French translations give the dialogs French buttons.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "support/modal_driver.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_translations.h"

// Installs Qt's French translations on the running application, asks a question through the real
// dialogs and reads the caption of its Cancel button while the question is still open.
class QtTranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void frenchLocaleGivesFrenchDialogButtons();
};

void QtTranslationsTest::frenchLocaleGivesFrenchDialogButtons() {
    QVERIFY(kalimbra::installQtTranslations(*qApp, QLocale{QLocale::French, QLocale::France}));
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    QString cancelText;
    kalimbra::testing::onNextModal([&](QWidget* dialog) {
        // The & only marks the keyboard shortcut. Without a button box or a Cancel button
        // cancelText stays empty, so the comparison fails.
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
                cancelText = cancel->text().remove(u'&');
        dialog->close();
    });
    dialogs.ask("Masse ?");
    QCOMPARE(cancelText, QString{"Annuler"});
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"

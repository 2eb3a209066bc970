// The real Qt input dialog and message box: titles, texts, buttons, Cancel and Escape.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/modal_driver.h"
#include "ui/qt_dialogs.h"

using kalimbra::testing::onNextModal;

namespace {

// Drives the real input dialog and message box as a user would, and checks what QtDialogs shows
// and returns. ask() and tell() block while their dialog is open, so a test first hands
// onNextModal a callback and then makes the call; the callback inspects the dialog, types or
// pastes, and has to get it closed before the call can return. What it saw is stored in the test's
// local variables and compared afterwards. leave() turns a way out into a key press, a click or a
// close.
enum class WayOut { EnterKey, OkButton, EscapeKey, CancelButton, CloseBox };

// Null when the dialog has no button box or the box lacks that button; leave() then closes the
// dialog instead.
QPushButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

// Keys go to the widget holding the focus, as from a keyboard, or to the dialog itself while no
// child has it.
QWidget* focusedIn(QWidget* dialog) {
    return dialog->focusWidget() ? dialog->focusWidget() : dialog;
}

// Leaves the dialog the given way; any dialog that cannot be left so is closed.
void leave(QWidget* dialog, WayOut way) {
    QPushButton* button = nullptr;
    // The key and close cases finish at once; the two button cases share the click below. Without
    // the fallback to close(), a missing button would leave the dialog open and the test stuck in
    // ask() or tell().
    switch (way) {
        case WayOut::EnterKey:
            QTest::keyClick(focusedIn(dialog), Qt::Key_Return);
            return;
        case WayOut::EscapeKey:
            QTest::keyClick(focusedIn(dialog), Qt::Key_Escape);
            return;
        case WayOut::CloseBox:
            dialog->close();
            return;
        case WayOut::OkButton:
            button = dialogButton(dialog, QDialogButtonBox::Ok);
            break;
        case WayOut::CancelButton:
            button = dialogButton(dialog, QDialogButtonBox::Cancel);
            break;
    }
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        dialog->close();
}

// Key by key, as a keyboard would; QTest::keyClicks only knows ASCII.
void type(QWidget* field, const QString& text) {
    // For these characters Qt's key code equals the code of the upper-case form: 'é' gives 0xC9,
    // which is Qt::Key_Eacute. The text argument carries the character as typed, so lower case is
    // kept.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(character.toUpper().unicode()),
                            QString(character), Qt::NoModifier);
}

// Types into the input dialog's field, then leaves it.
void answerWith(const QString& typed, WayOut way) {
    // Captured by value, because the callback runs after answerWith() has returned.
    onNextModal([typed, way](QWidget* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>()) type(field, typed);
        leave(dialog, way);
    });
}

}  // namespace

// Lets the type travel through QVariant, which addColumn and QFETCH rely on. The macro specialises
// a Qt template, so it has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(WayOut)
Q_DECLARE_METATYPE(kalimbra::Title)

class QtDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void askReturnsTheTypedText_data();
    void askReturnsTheTypedText();
    void askGivesEmptyTextWhenNotConfirmed_data();
    void askGivesEmptyTextWhenNotConfirmed();
    void askFieldStartsEmptyAndHoldsAtMost255Characters();
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void pasteThatDoesNotFitIsRefusedWhole();
    void askShowsTheTitle_data();
    void askShowsTheTitle();
    void askShowsThePromptAsPlainText();
    void tellShowsTheMessageWithOnlyAnOkButton();
    void dialogsAreApplicationModalOverTheParentWindow();
    void ctrlCCopiesTheMessageOrItsSelection_data();
    void ctrlCCopiesTheMessageOrItsSelection();
};

void QtDialogsTest::askReturnsTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<WayOut>("way");
    QTest::newRow("number, Enter") << "12,5" << WayOut::EnterKey;
    // Leading, doubled and trailing blanks must all come back: ask() does not trim.
    QTest::newRow("blanks kept, OK") << "  deux  blancs  " << WayOut::OkButton;
    QTest::newRow("accents, Enter") << QString::fromUtf8("été à Noël") << WayOut::EnterKey;
    QTest::newRow("nothing, OK") << "" << WayOut::OkButton;
}

void QtDialogsTest::askReturnsTheTypedText() {
    QFETCH(QString, typed);
    QFETCH(WayOut, way);
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    answerWith(typed, way);
    QCOMPARE(dialogs.ask("Masse ?"), typed.toStdString());
}

void QtDialogsTest::askGivesEmptyTextWhenNotConfirmed_data() {
    QTest::addColumn<WayOut>("way");
    QTest::newRow("Escape") << WayOut::EscapeKey;
    QTest::newRow("Cancel") << WayOut::CancelButton;
    QTest::newRow("close box") << WayOut::CloseBox;
}

void QtDialogsTest::askGivesEmptyTextWhenNotConfirmed() {
    QFETCH(WayOut, way);
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    // Something is typed first, so an empty answer proves that the text was dropped, not that the
    // field was empty.
    answerWith("42", way);
    QCOMPARE(dialogs.ask("Masse ?"), std::string{});
}

void QtDialogsTest::askFieldStartsEmptyAndHoldsAtMost255Characters() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    // A starting value that differs from the expected one makes the test fail if the field is
    // never found.
    QString initialText = "not seen";
    onNextModal([&](QWidget* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>()) {
            initialText = field->text();
            // 300 keys are sent; the first 255 stay and the remaining 45 have no effect.
            type(field, QString(300, u'7'));
        }
        leave(dialog, WayOut::OkButton);
    });
    const std::string answer = dialogs.ask("Nombre ?");
    QCOMPARE(initialText, QString{});
    QCOMPARE(answer, std::string(255, '7'));
}

// Pastes through the real clipboard with the keyboard's paste shortcut, then confirms.
void answerByPasting(const QString& typedFirst, const QString& pasted, QString* fieldAfterPaste) {
    // The two strings are copied into the callback, but fieldAfterPaste is copied as a pointer:
    // the caller's QString must live until ask() returns.
    onNextModal([=](QWidget* dialog) {
        if (auto* field = dialog->findChild<QLineEdit*>()) {
            type(field, typedFirst);
            QGuiApplication::clipboard()->setText(pasted);
            // The platform's own paste shortcut is sent to the field, so the paste goes through
            // its key handling, not a direct call to paste().
            QTest::keySequence(field, QKeySequence::Paste);
            *fieldAfterPaste = field->text();
        }
        leave(dialog, WayOut::OkButton);
    });
}

void QtDialogsTest::pastedLineBreaksBecomeBlanks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("answer");
    // A break at the end is turned into a blank too, not trimmed away.
    QTest::newRow("line end") << "2\n"
                              << "2 ";
    // The two characters of "\r\n" become a single blank.
    QTest::newRow("Windows line end") << "-6\r\n"
                                      << "-6 ";
    QTest::newRow("three lines") << "Spoutnik\nVoyager\nHubble"
                                 << "Spoutnik Voyager Hubble";
}

void QtDialogsTest::pastedLineBreaksBecomeBlanks() {
    QFETCH(QString, pasted);
    QFETCH(QString, answer);
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    QString field;
    answerByPasting({}, pasted, &field);
    QCOMPARE(dialogs.ask("Nombre ?"), answer.toStdString());
    QCOMPARE(field, answer);
}

void QtDialogsTest::pasteThatDoesNotFitIsRefusedWhole() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    QString field;
    // The pasted text has 301 characters and would bring the field to 303, past the limit of 255.
    // A plain QLineEdit would cut it to fit; here nothing of it may enter, since a shortened
    // number would be a different number.
    answerByPasting("12", "1" + QString(300, u'0'), &field);
    QCOMPARE(dialogs.ask("Nombre ?"), std::string{"12"});
    QCOMPARE(field, QString{"12"});
}

void QtDialogsTest::askShowsTheTitle_data() {
    QTest::addColumn<kalimbra::Title>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << kalimbra::Title::application() << "KALIMBRA PLUS";
    // An empty title is distinct from no title: it shows as one blank, while no title shows the
    // program's name.
    QTest::newRow("empty text") << kalimbra::Title::of(kalimbra::Value::text("")) << " ";
    QTest::newRow("integer zero") << kalimbra::Title::of(std::int16_t{0}) << "0";
    QTest::newRow("text") << kalimbra::Title::of(kalimbra::Value::text("Volume")) << "Volume";
}

void QtDialogsTest::askShowsTheTitle() {
    QFETCH(kalimbra::Title, title);
    QFETCH(QString, shown);
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    QString seenTitle;
    onNextModal([&](QWidget* dialog) {
        seenTitle = dialog->windowTitle();
        leave(dialog, WayOut::EscapeKey);
    });
    dialogs.ask("Masse ?", title);
    QCOMPARE(seenTitle, shown);
}

void QtDialogsTest::askShowsThePromptAsPlainText() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    // The prompt holds tags and a lone '<' on purpose: under Qt::AutoText it could be taken for
    // rich text and lose characters. seenFormat starts at AutoText so that a label never found
    // also fails.
    const QString prompt = "Si a<b et <b>c</b>,\nentrez d :";
    QString seenPrompt;
    Qt::TextFormat seenFormat = Qt::AutoText;
    onNextModal([&](QWidget* dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) seenPrompt = input->labelText();
        if (auto* label = dialog->findChild<QLabel*>()) seenFormat = label->textFormat();
        leave(dialog, WayOut::EscapeKey);
    });
    dialogs.ask(prompt.toStdString());
    QCOMPARE(seenPrompt, prompt);
    QCOMPARE(seenFormat, Qt::PlainText);
}

void QtDialogsTest::tellShowsTheMessageWithOnlyAnOkButton() {
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    // Starts at a value the box must not have, so an icon that was never read cannot pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QMessageBox::StandardButton> buttons;
    onNextModal([&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            // Recording the role of each button lets the final comparison catch both a wrong
            // button and an extra one.
            for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
            if (!box->buttons().isEmpty()) {
                QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
                return;
            }
        }
        dialog->close();
    });
    dialogs.tell(QString::fromUtf8("Première ligne\nDeuxième ligne").toStdString());
    QCOMPARE(title, QString{"KALIMBRA PLUS"});
    QCOMPARE(text, QString::fromUtf8("Première ligne\nDeuxième ligne"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void QtDialogsTest::dialogsAreApplicationModalOverTheParentWindow() {
    QWidget window;
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    // The parent is supplied through a function. It refers to window, which is declared before
    // dialogs and so destroyed after it.
    dialogs.setParentSource([&window] { return &window; });
    QList<QWidget*> parents;
    QList<Qt::WindowModality> modalities;
    const auto record = [&](QWidget* dialog) {
        parents << dialog->parentWidget();
        modalities << dialog->windowModality();
        leave(dialog, WayOut::EscapeKey);
    };
    // The callback is registered again for the second dialog; the lists then hold the entry from
    // ask() first and the one from tell() second.
    onNextModal(record);
    dialogs.ask("Masse ?");
    onNextModal(record);
    dialogs.tell("Fin");
    QCOMPARE(parents, (QList<QWidget*>{&window, &window}));
    QCOMPARE(modalities, (QList<Qt::WindowModality>{Qt::ApplicationModal, Qt::ApplicationModal}));
}

void QtDialogsTest::ctrlCCopiesTheMessageOrItsSelection_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("selectedFrom");
    QTest::addColumn<int>("selectedLength");
    QTest::addColumn<QString>("copied");
    const QString solution = QStringLiteral("La solution du systeme est :\nx= 3\ny= 2");
    // A start of -1 means that no selection is made, and the whole message is expected.
    QTest::newRow("nothing selected") << solution << -1 << 0 << solution;
    // The first line has 28 characters and its line break sits at index 28, so index 29 is the 'x'
    // and four characters cover "x= 3".
    QTest::newRow("a part selected") << solution << 29 << 4 << QStringLiteral("x= 3");
    // A word too wide for the box is shown with break chances, and copied without them.
    const QString name(300, QLatin1Char('a'));
    const QString longName = QStringLiteral("Le satellite ") + name + QStringLiteral(" est a");
    QTest::newRow("a long word, whole") << longName << -1 << 0 << longName;
    // "Le satellite " takes indexes 0 to 12, so 13 is the first 'a'. Of the six characters
    // selected as shown, three are break chances, which leaves "aaa" to copy.
    QTest::newRow("a part of a long word") << longName << 13 << 6 << QStringLiteral("aaa");
}

void QtDialogsTest::ctrlCCopiesTheMessageOrItsSelection() {
    QFETCH(QString, message);
    QFETCH(int, selectedFrom);
    QFETCH(int, selectedLength);
    QFETCH(QString, copied);
    // Replaces whatever an earlier row copied, so a Ctrl+C without effect leaves "avant" and fails
    // the comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    kalimbra::QtDialogs dialogs{kalimbra::FRENCH_FORMAT};
    Qt::TextInteractionFlags interaction;
    QString focusedWhenShown;
    onNextModal([&](QWidget* dialog) {
        // Qt gives the label with the message this object name; searching by type alone could find
        // another label of the box.
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            interaction = label->textInteractionFlags();
            if (selectedFrom >= 0) label->setSelection(selectedFrom, selectedLength);
        }
        // The box gives the keyboard to its button once shown, which a slow machine may
        // not have done yet.
        (void)QTest::qWaitFor([dialog] { return dialog->focusWidget() != nullptr; });
        // The focus is expected on the button, not on the label with the selection, so Ctrl+C has
        // to work from there.
        focusedWhenShown = focusedIn(dialog)->metaObject()->className();
        QTest::keyClick(focusedIn(dialog), Qt::Key_C, Qt::ControlModifier);
        // Enter still answers the box: Ctrl+C took nothing else.
        QTest::keyClick(focusedIn(dialog), Qt::Key_Return);
        // Reached with the box still open if Enter did not answer it; without this tell() would
        // not return.
        if (dialog->isVisible()) dialog->close();
    });
    dialogs.tell(message.toStdString());
    QVERIFY(interaction.testFlag(Qt::TextSelectableByMouse));
    QVERIFY(interaction.testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(focusedWhenShown, QStringLiteral("QPushButton"));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"

// The two modal dialogs as Qt shows them: an input dialog and a message box without icon.
#include "ui/qt_dialogs.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace kalimbra {

QtDialogs::QtDialogs(NumberFormat format) : format_(std::move(format)) {}

std::string QtDialogs::askWithTitle(std::string_view prompt, std::string_view shownTitle) {
    QInputDialog dialog(parentWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(prompt));
    // X11 shows the program name in place of an empty title.
    dialog.setWindowTitle(shownTitle.empty() ? QStringLiteral(" ") : toQString(shownTitle));
    dialog.setTextValue(QString{});
    // A prompt is never markup, even when it holds a '<'.
    if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (auto* field = dialog.findChild<QLineEdit*>()) field->setMaxLength(MAX_ANSWER_LENGTH);
    if (dialog.exec() != QDialog::Accepted) return {};
    return toUtf8(dialog.textValue());
}

void QtDialogs::tell(std::string_view text) {
    QMessageBox box(parentWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(toQString(APPLICATION_TITLE));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace kalimbra

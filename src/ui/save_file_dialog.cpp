// The program's own save dialog: the desktop's dialogs look for a file to replace before a
// suffix is added, ours adds it first, so replacing a file is always asked.
#include "ui/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "core/dialogs.h"
#include "ui/never_minimised.h"
#include "ui/qt_text.h"

namespace kalimbra {

QString askWhereToSave(QWidget* parent, const QString& title, const QString& filter,
                       const QString& suffix, const QString& proposedName) {
    QFileDialog dialog(parent, title, QDir::homePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName);
    keepFromMinimising(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void tellFailure(QWidget* parent, const QString& text) {
    QMessageBox failure(QMessageBox::NoIcon, toQString(APPLICATION_TITLE), text, QMessageBox::Ok,
                        parent);
    failure.exec();
}

}  // namespace kalimbra

// The parts of the program's own file dialog (never the desktop's) that a test fills in and
// accepts.
#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <optional>

namespace kalimbra::testing {

struct FileDialogParts {
    QFileDialog* dialog;
    QLineEdit* name;  ///< where the file's name is typed
    QAbstractButton* accept;
};

/// The parts of `dialog`; none when it is not a file dialog with a name to type and a button
/// to accept it.
inline std::optional<FileDialogParts> fileDialogPartsOf(QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!files || !name || !buttons) return std::nullopt;
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return FileDialogParts{files, name, button};
    return std::nullopt;
}

}  // namespace kalimbra::testing

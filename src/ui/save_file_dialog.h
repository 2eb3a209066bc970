// Where to save a file the program writes, asked in the program's own dialog.
#pragma once

#include <QString>
#include <QWidget>

namespace kalimbra {

/// Asks over `parent` where to save a file of the given `filter` (« Images PNG (*.png) »),
/// proposing `proposedName` in the home folder; the path chosen with `suffix` added when none
/// was typed, or the empty text when the user gave up.
QString askWhereToSave(QWidget* parent, const QString& title, const QString& filter,
                       const QString& suffix, const QString& proposedName);

/// Tells the user over `parent`, in a message box of the program, that something failed.
void tellFailure(QWidget* parent, const QString& text);

}  // namespace kalimbra

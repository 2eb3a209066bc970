// A message's text that can be selected and copied as it was written.
#pragma once

#include <QMessageBox>
#include <QString>

namespace kalimbra {

/// Lets the user select the box's text with the mouse and the keyboard; Ctrl+C then copies the
/// selection, or `text` whole when nothing is selected, as it was written (without the break
/// chances added for showing it).
void makeMessageCopyable(QMessageBox& box, const QString& text);

}  // namespace kalimbra

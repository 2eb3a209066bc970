// The key of a main-menu destination as Qt writes and listens for it: its letter, with or
// without Alt.
#pragma once

#include <QKeySequence>

namespace kalimbra {

/// The key of an upper-case letter from 'A' to 'Z'.
inline Qt::Key letterKey(char letter) {
    return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
}

/// Alt and the letter: « Alt+M ».
inline QKeySequence altLetterKeys(char letter) {
    return QKeySequence(Qt::ALT | letterKey(letter));
}

}  // namespace kalimbra

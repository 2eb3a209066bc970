// Keeps a window or dialog from being minimised: some window managers offer minimise on every
// window whatever the program asks, and a minimised modal dialog would leave nothing on screen.
#pragma once

#include <QObject>

class QWidget;

namespace kalimbra {

/// Brings the widget straight back whenever the window manager minimises it.
void keepFromMinimising(QWidget* window);

}  // namespace kalimbra

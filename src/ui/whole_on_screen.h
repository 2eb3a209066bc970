// Keeps a window whole on its screen, frame included. The frame is the window manager's: it is
// only known once the window has been shown and framed, so the window is set right again then.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace kalimbra {

/// The client rectangle nearest to `wanted` that lies, with `frame` around it, whole within
/// `available`: no larger than fits, moved no further than needed; its top left corner wins
/// over its bottom right when both cannot be inside.
QRect placedWhole(QRect wanted, QMargins frame, QRect available);

/// The frame around a shown window; none before a window manager has put one around it.
QMargins frameMarginsOf(const QWidget& window);

/// After each showing of `window` and until it is first activated, brings it whole into the
/// available area of its screen, frame included.
void keepWholeOnScreen(QWidget* window);

}  // namespace kalimbra

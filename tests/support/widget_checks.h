// Helpers for widget tests: design pixels on the screen in use, pending deletions.
#pragma once

#include <QRect>

namespace kalimbra::testing {

/// A length of the 96-dpi design in pixels of the screen in use.
int scaled(int pixelsAt96Dpi);
QRect scaled(const QRect& rectAt96Dpi);

/// Deletes the widgets that deleteLater has queued.
void flushDeletions();

}  // namespace kalimbra::testing

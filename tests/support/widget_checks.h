// Helpers for widget tests: design pixels on the screen in use, pending deletions, and the
// look every window shares.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "window/window_table.h"

class QWidget;

namespace kalimbra::testing {

/// A length of the 96-dpi design in pixels of the screen in use.
int scaled(int pixelsAt96Dpi);
QRect scaled(const QRect& rectAt96Dpi);

/// Deletes the widgets that deleteLater has queued.
void flushDeletions();

/// Empty when the window is a tool window of the given 96-dpi client size that cannot be
/// resized, with its own title bar, a close box and neither a minimise nor a maximise box;
/// otherwise the first mismatch.
QString fixedToolWindowMismatch(const QWidget& window, QSize clientAt96Dpi);

/// Empty when the picture has the given natural size and the window shows its own pixels,
/// unscaled from the top-left corner, at each 96-dpi point; otherwise the first mismatch.
QString unscaledPictureMismatch(QWidget& window, Picture picture, QSize naturalSize,
                                const QList<QPoint>& pointsAt96Dpi);

}  // namespace kalimbra::testing

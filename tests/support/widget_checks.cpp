// Helpers for widget tests: design pixels on the screen in use, pending deletions.
#include "widget_checks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kalimbra::testing {

int scaled(int pixelsAt96Dpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    return qRound(pixelsAt96Dpi * dpi / 96.0);
}

QRect scaled(const QRect& rect) {
    return {scaled(rect.x()), scaled(rect.y()), scaled(rect.width()), scaled(rect.height())};
}

void flushDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kalimbra::testing

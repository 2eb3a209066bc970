// Helpers for widget tests: design pixels on the screen in use, pending deletions, and the
// look every window shares.
#include "support/widget_checks.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "ui/pictures.h"

namespace kalimbra::testing {

namespace {

// What QDebug prints for a value, for the mismatch descriptions.
template <class T>
QString shown(const T& value) {
    // The temporary QDebug is destroyed at the end of its statement and by then has put its output
    // into `text`, so `text` is complete when returned. Without nospace() the description would
    // end in a blank.
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

QString sizeMismatch(const char* what, QSize actual, QSize expected) {
    return QString("%1 is %2, expected %3").arg(what, shown(actual), shown(expected));
}

}  // namespace

// Rounds to the nearest whole pixel: at 120 dpi, 15 gives 18.75 and so 19; at 96 dpi lengths stay
// as they are.
int scaled(int pixelsAt96Dpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    return qRound(pixelsAt96Dpi * dpi / 96.0);
}

QRect scaled(const QRect& rect) {
    // Position and size are rounded separately, so the far edge can miss its own scaled value by a
    // pixel: at 120 dpi, x 1 and width 1 both stay 1 and end at 2, while scaled(2) is 3.
    return {scaled(rect.x()), scaled(rect.y()), scaled(rect.width()), scaled(rect.height())};
}

void flushDeletions() {
    // The null receiver stands for every object; other kinds of posted events stay in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString fixedToolWindowMismatch(const QWidget& window, QSize clientAt96Dpi) {
    const QSize client{scaled(clientAt96Dpi.width()), scaled(clientAt96Dpi.height())};
    if (window.size() != client) return sizeMismatch("size", window.size(), client);
    // A minimum and a maximum both equal to the size are what keeps the window from being resized.
    if (window.minimumSize() != client)
        return sizeMismatch("minimum size", window.minimumSize(), client);
    if (window.maximumSize() != client)
        return sizeMismatch("maximum size", window.maximumSize(), client);
    if (window.windowType() != Qt::Tool)
        return QString("window type is %1, expected Qt::Tool").arg(shown(window.windowType()));
    const Qt::WindowFlags flags = window.windowFlags();
    // With the customise hint the window gets only the title bar parts it asks for, hence the
    // separate check of each hint below.
    if (!flags.testFlag(Qt::CustomizeWindowHint) || !flags.testFlag(Qt::WindowTitleHint))
        return "no title bar of its own";
    if (!flags.testFlag(Qt::WindowCloseButtonHint)) return "no close button hint";
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) return "a minimise button hint";
    if (flags.testFlag(Qt::WindowMaximizeButtonHint)) return "a maximise button hint";
    return {};
}

QString unscaledPictureMismatch(QWidget& window, Picture picture, QSize naturalSize,
                                const QList<QPoint>& pointsAt96Dpi) {
    // Both images go to the same format without alpha, so that their pixels compare directly. A
    // picture that cannot be loaded has an empty size and comes back as a size mismatch.
    const QImage image = QImage(picturePath(picture)).convertToFormat(QImage::Format_RGB32);
    if (image.size() != naturalSize) return sizeMismatch("picture size", image.size(), naturalSize);
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint designPoint : pointsAt96Dpi) {
        // One point serves both images, because an unscaled picture drawn from the corner has its
        // pixels at the window's own coordinates. At 120 dpi the design point (40, 20) is read at
        // (50, 25) in both.
        const QPoint point{scaled(designPoint.x()), scaled(designPoint.y())};
        const QColor seen{grabbed.pixel(point)};
        const QColor expected{image.pixel(point)};
        if (seen != expected)
            return QString("at %1 (design %2) the window shows %3, the picture has %4")
                .arg(shown(point), shown(designPoint), seen.name(), expected.name());
    }
    return {};
}

}  // namespace kalimbra::testing

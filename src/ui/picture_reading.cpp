// How the bundle's pictures are decoded.
#include "ui/picture_reading.h"

#include <QImageReader>
#include <QRect>

namespace kalimbra {

namespace {
// The bundle holds only PNG and JPEG pictures. Naming the format keeps Qt from loading every
// image plugin to ask each whether it reads a PNG (they come before its own PNG reader).
void readAsNamed(QImageReader& reader, const QString& path) {
    reader.setFormat(path.endsWith(QStringLiteral(".png")) ? QByteArrayLiteral("png")
                                                           : QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
}
}  // namespace

QImage readWholePicture(const QString& path) {
    QImageReader reader{path};
    readAsNamed(reader, path);
    return reader.read();
}

// Windows draw a picture from its top-left corner at natural size and show nothing beyond
// their client area, so only that corner is decoded: less start-up work and memory.
QImage readVisiblePart(const QString& path, QSize visible) {
    QImageReader reader{path};
    readAsNamed(reader, path);
    const QSize natural = reader.size();
    if (natural.isValid() && visible.isValid())
        reader.setClipRect(QRect{QPoint{}, natural.boundedTo(visible)});
    return reader.read();
}

}  // namespace kalimbra

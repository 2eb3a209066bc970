// The pictures of the resource bundle, with the double-resolution backgrounds for high-density
// screens.
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace kalimbra {

namespace {
const QString ICON_16 = QStringLiteral(":/pictures/icon_16.png");

// "name.jpg" becomes "name@2x.jpg": the same scene drawn with twice the pixels each way.
QString doubleResolutionPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The bundle holds only PNG and JPEG pictures. Naming the format keeps Qt from loading every
// image plugin to ask each whether it reads a PNG (they come before its own PNG reader).
void readAsNamed(QImageReader& reader, const QString& path) {
    reader.setFormat(path.endsWith(QStringLiteral(".png")) ? QByteArrayLiteral("png")
                                                           : QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
}

QImage readWhole(const QString& path) {
    QImageReader reader{path};
    readAsNamed(reader, path);
    return reader.read();
}

// Windows draw a picture from its top-left corner at natural size and show nothing beyond
// their client area, so only that corner is decoded: less start-up work and memory.
QPixmap visiblePart(const QString& path, QSize visible) {
    QImageReader reader{path};
    readAsNamed(reader, path);
    const QSize natural = reader.size();
    if (natural.isValid() && visible.isValid())
        reader.setClipRect(QRect{QPoint{}, natural.boundedTo(visible)});
    return QPixmap::fromImage(reader.read());
}
}  // namespace

QString picturePath(Picture picture) {
    switch (picture) {
        case Picture::None:
            return {};
        case Picture::Icon:
            return QStringLiteral(":/pictures/icon_32.png");
        case Picture::IndexWaves:
            return QStringLiteral(":/pictures/index_waves.jpg");
        case Picture::MathStreaks:
            return QStringLiteral(":/pictures/math_streaks.jpg");
        case Picture::PhysiqueMoon:
            return QStringLiteral(":/pictures/physique_moon.jpg");
        case Picture::ChimieBands:
            return QStringLiteral(":/pictures/chimie_bands.jpg");
        case Picture::ZakoPortrait:
            return QStringLiteral(":/pictures/zako_portrait.jpg");
    }
    return {};
}

QPixmap loadPicture(Picture picture, QSize visible) {
    const QString path = picturePath(picture);
    if (path.isEmpty()) return {};
    // On a screen with more than one device pixel per logical pixel the finer picture keeps
    // its logical size, so the window's layout is unchanged and the picture stays sharp.
    if (picture != Picture::Icon && qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap sharp = visiblePart(doubleResolutionPath(path), visible * 2);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return visiblePart(path, visible);
}

QIcon windowIcon(Picture picture) {
    QIcon icon;
    if (picture == Picture::None) return icon;
    if (picture == Picture::Icon) icon.addPixmap(QPixmap::fromImage(readWhole(ICON_16)));
    icon.addPixmap(QPixmap::fromImage(readWhole(picturePath(picture))));
    return icon;
}

}  // namespace kalimbra

// The pictures of the resource bundle, with the double-resolution backgrounds for high-density
// screens.
#include "ui/pictures.h"

#include <QGuiApplication>

#include "ui/picture_reading.h"
#include "ui/raw_picture.h"

namespace kalimbra {

namespace {
const QString ICON_16 = QStringLiteral(":/pictures/icon_16.png");

// "name.jpg" becomes "name@2x.jpg": the same scene drawn with twice the pixels each way.
QString doubleResolutionPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// "name.jpg" stored already decoded, as "name.rgb32", when the bundle has it.
QString rawPath(const QString& path) {
    return path.left(path.lastIndexOf(u'.')) + QStringLiteral(".rgb32");
}

QPixmap visiblePart(const QString& path, QSize visible) {
    return QPixmap::fromImage(readVisiblePart(path, visible));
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
    // The corner the main menu shows at start-up is stored decoded for exactly that size; any
    // other size is read from the JPEG file.
    const QImage raw = rawPictureImage(rawPath(path));
    if (!raw.isNull() && raw.size() == visible) return QPixmap::fromImage(raw);
    return visiblePart(path, visible);
}

QIcon windowIcon(Picture picture) {
    QIcon icon;
    if (picture == Picture::None) return icon;
    if (picture == Picture::Icon) icon.addPixmap(QPixmap::fromImage(readWholePicture(ICON_16)));
    icon.addPixmap(QPixmap::fromImage(readWholePicture(picturePath(picture))));
    return icon;
}

}  // namespace kalimbra

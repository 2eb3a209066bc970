#include "pictures.h"

namespace kalimbra {

namespace {
const QString ICON_16 = QStringLiteral(":/pictures/icon_16.png");
}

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

QPixmap loadPicture(Picture picture) {
    const QString path = picturePath(picture);
    return path.isEmpty() ? QPixmap{} : QPixmap{path};
}

QIcon windowIcon(Picture picture) {
    QIcon icon;
    if (picture == Picture::None) return icon;
    if (picture == Picture::Icon) icon.addFile(ICON_16);
    icon.addFile(picturePath(picture));
    return icon;
}

}  // namespace kalimbra

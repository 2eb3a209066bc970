// How the bundle's pictures are decoded: shared by the program and the build step that stores
// the menu's background already decoded, so both give the same pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kalimbra {

/// The whole picture, read in the format its name gives (PNG or JPEG) without probing.
QImage readWholePicture(const QString& path);

/// The top-left corner of the picture that a window of `visible` size shows of it (the whole
/// picture when `visible` is invalid); a null image if it cannot be read.
QImage readVisiblePart(const QString& path, QSize visible);

}  // namespace kalimbra

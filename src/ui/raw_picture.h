// A picture stored already decoded: a small header, then its rows as QImage::Format_RGB32
// holds them in memory. Read straight from the resource bundle, it needs no image plugin and
// no decoding; the bundle must keep it uncompressed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kalimbra {

/// The bytes that store `image` (converted to RGB32 if it is not).
QByteArray rawPictureBytes(const QImage& image);

/// The picture stored at `resourcePath`, wrapping the bundle's bytes without copying them; a
/// null image if there is none, or it is compressed, truncated or not aligned for its pixels.
QImage rawPictureImage(const QString& resourcePath);

}  // namespace kalimbra

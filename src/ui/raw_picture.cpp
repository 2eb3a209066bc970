// A picture stored already decoded, read in place from the resource bundle.
#include "ui/raw_picture.h"

#include <QResource>
#include <QtGlobal>
#include <cstring>

namespace kalimbra {

namespace {
// Written and read by the same build on the same machine, so in its native byte order.
struct RawPictureHeader {
    quint32 magic;
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
};
constexpr quint32 RAW_PICTURE_MAGIC = 0x4b524742;  // "KRGB"
constexpr quint32 LARGEST_SIDE = 1u << 14;         // far beyond any window
}  // namespace

QByteArray rawPictureBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const RawPictureHeader header{RAW_PICTURE_MAGIC, static_cast<quint32>(rgb.width()),
                                  static_cast<quint32>(rgb.height()),
                                  static_cast<quint32>(rgb.bytesPerLine())};
    QByteArray bytes{reinterpret_cast<const char*>(&header), sizeof header};
    bytes.append(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
    return bytes;
}

QImage rawPictureImage(const QString& resourcePath) {
    const QResource resource{resourcePath};
    // Compressed bytes would have to be inflated into a copy: then the JPEG is as cheap.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto size = static_cast<quint64>(resource.size());
    if (size < sizeof(RawPictureHeader)) return {};
    RawPictureHeader header{};
    std::memcpy(&header, resource.data(), sizeof header);
    if (header.magic != RAW_PICTURE_MAGIC || header.width == 0 || header.height == 0 ||
        header.width > LARGEST_SIDE || header.height > LARGEST_SIDE ||
        header.bytesPerLine < 4 * quint64{header.width} || header.bytesPerLine % 4 != 0)
        return {};
    if (size - sizeof header < quint64{header.bytesPerLine} * header.height) return {};
    const uchar* pixels = resource.data() + sizeof header;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) return {};
    return QImage{pixels, static_cast<int>(header.width), static_cast<int>(header.height),
                  static_cast<qsizetype>(header.bytesPerLine), QImage::Format_RGB32};
}

}  // namespace kalimbra

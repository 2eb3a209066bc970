// Writes the application's pictures into the directory given on the command line.
// Every picture is procedural with fixed seeds, so re-running gives identical files.

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "pictures.h"

namespace {

bool save(const QDir& dir, const QString& name, const QImage& image, int quality = -1) {
    const QString path = dir.filePath(name);
    QImageWriter writer(path);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    constexpr int kJpegQuality = 90;
    constexpr int kDetailedJpegQuality = 84;
    bool ok = true;
    ok &= save(dir, QStringLiteral("index_waves.jpg"), picgen::drawIndexWaves(), kJpegQuality);
    ok &= save(dir, QStringLiteral("icon_32.png"), picgen::drawIcon(32));
    ok &= save(dir, QStringLiteral("icon_16.png"), picgen::drawIcon(16));
    ok &= save(dir, QStringLiteral("math_streaks.jpg"), picgen::drawMathStreaks(), kJpegQuality);
    // The crater field is full of fine detail, so it gets a little more compression.
    ok &= save(dir, QStringLiteral("physique_moon.jpg"), picgen::drawPhysiqueMoon(),
               kDetailedJpegQuality);
    ok &= save(dir, QStringLiteral("chimie_bands.jpg"), picgen::drawChimieBands(), kJpegQuality);
    ok &= save(dir, QStringLiteral("zako_portrait.jpg"), picgen::drawZakoPortrait(), kJpegQuality);
    return ok ? 0 : 1;
}

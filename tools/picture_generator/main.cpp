// Writes the application's pictures into the directory given on the command line.
// Every picture is procedural with fixed seeds, so re-running gives identical files.

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "pictures.h"

namespace {

struct Background {
    const char* name;
    QImage (*draw)(int scale);
    int quality;
};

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
    // The crater field is full of fine detail, so it gets a little more compression.
    constexpr int kDetailedJpegQuality = 84;
    const Background backgrounds[] = {
        {"index_waves", picgen::drawIndexWaves, kJpegQuality},
        {"math_streaks", picgen::drawMathStreaks, kJpegQuality},
        {"physique_moon", picgen::drawPhysiqueMoon, kDetailedJpegQuality},
        {"chimie_bands", picgen::drawChimieBands, kJpegQuality},
        {"zako_portrait", picgen::drawZakoPortrait, kJpegQuality},
    };
    bool ok = true;
    for (const Background& background : backgrounds) {
        const QString name = QString::fromLatin1(background.name);
        ok &= save(dir, name + QStringLiteral(".jpg"), background.draw(1), background.quality);
        ok &= save(dir, name + QStringLiteral("@2x.jpg"), background.draw(2), background.quality);
    }
    // The desktop's icon theme sizes; 16 and 32 are also the windows' icon.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        ok &= save(dir, QStringLiteral("icon_%1.png").arg(size), picgen::drawIcon(size));
    }
    return ok ? 0 : 1;
}

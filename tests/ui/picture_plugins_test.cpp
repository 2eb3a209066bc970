// The menu's pictures are read without loading image plugins they do not need: its icons
// (PNG, read by Qt itself) load none, and neither does its background, stored decoded for the
// corner the menu shows; the other backgrounds load only the JPEG plugin. Each plugin loaded is
// a library mapped at start-up.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "ui/picture_reading.h"
#include "ui/pictures.h"
#include "ui/raw_picture.h"
#include "ui/twips.h"

using namespace kalimbra;

namespace {

/// The files mapped into this process whose path matches `pattern`, by what it captures.
QSet<QString> mappedFiles(const QString& pattern) {
    QFile maps{QStringLiteral("/proc/self/maps")};
    if (!maps.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression file{pattern};
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = file.match(QString::fromLocal8Bit(line));
        if (match.hasMatch()) files.insert(match.captured(1));
    }
    return files;
}

/// The image plugins mapped into this process, by file name.
QSet<QString> loadedImagePlugins() {
    return mappedFiles(QStringLiteral("/imageformats/([^/\\s]+)$"));
}

/// The JPEG decoding libraries mapped into this process, by file name.
QSet<QString> loadedJpegLibraries() {
    return mappedFiles(QStringLiteral("/(libjpeg[^/\\s]*)$"));
}

/// The corner of the main menu's background its window shows at the design's scale.
QSize menuClientArea() {
    const kalimbra::WindowTable& menu = mainMenu();
    return twipsToPixels(menu.clientWidthTwips, menu.clientHeightTwips, DESIGN_DPI);
}

}  // namespace

class PicturePluginsTest : public QObject {
    Q_OBJECT
  private slots:
    void iconsLoadNoPlugin();
    // Plugins once loaded stay: the menu comes before anything reading a JPEG file.
    void menuShownLoadsNoJpegDecoder();
    void backgroundLoadsOnlyTheJpegPlugin();
    void storedCornerHasTheJpegPixels();
};

void PicturePluginsTest::iconsLoadNoPlugin() {
    const QIcon icon = windowIcon(Picture::Icon);
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(!loadPicture(Picture::Icon, QSize{32, 32}).isNull());
    QCOMPARE(loadedImagePlugins(), QSet<QString>{});
}

void PicturePluginsTest::menuShownLoadsNoJpegDecoder() {
    kalimbra::testing::FixedDesktop desktop;
    QWidget* menu = desktop.open(mainMenu().name);
    QVERIFY(menu);
    QCOMPARE(menu->size(), menuClientArea());
    QCOMPARE(loadedImagePlugins(), QSet<QString>{});
    QCOMPARE(loadedJpegLibraries(), QSet<QString>{});
}

// Any size but the stored corner's is read from the JPEG file, as every other background.
void PicturePluginsTest::backgroundLoadsOnlyTheJpegPlugin() {
    QVERIFY(!loadPicture(Picture::IndexWaves, menuClientArea() + QSize{1, 0}).isNull());
    QVERIFY(!loadPicture(Picture::MathStreaks, QSize{528, 340}).isNull());
    QCOMPARE(loadedImagePlugins(), QSet<QString>{QStringLiteral("libqjpeg.so")});
}

// What the student sees is the JPEG decoder's own output, pixel for pixel.
void PicturePluginsTest::storedCornerHasTheJpegPixels() {
    const QImage stored = rawPictureImage(QStringLiteral(":/pictures/index_waves.rgb32"));
    QVERIFY(!stored.isNull());
    const QImage decoded = readVisiblePart(picturePath(Picture::IndexWaves), menuClientArea())
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(stored.size(), menuClientArea());
    QCOMPARE(stored, decoded);
    QCOMPARE(loadPicture(Picture::IndexWaves, menuClientArea()).toImage(), decoded);
}

QTEST_MAIN(PicturePluginsTest)
#include "picture_plugins_test.moc"

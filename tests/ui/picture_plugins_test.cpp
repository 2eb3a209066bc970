// The menu's pictures are read without loading image plugins they do not need: its icons
// (PNG, read by Qt itself) load none, its background (JPEG) only the JPEG plugin. Each plugin
// loaded is a library mapped at start-up.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ui/pictures.h"

using namespace kalimbra;

namespace {

/// The image plugins mapped into this process, by file name.
QSet<QString> loadedImagePlugins() {
    QFile maps{QStringLiteral("/proc/self/maps")};
    if (!maps.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression plugin{QStringLiteral("/imageformats/([^/\\s]+)$")};
    QSet<QString> plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = plugin.match(QString::fromLocal8Bit(line));
        if (match.hasMatch()) plugins.insert(match.captured(1));
    }
    return plugins;
}

}  // namespace

class PicturePluginsTest : public QObject {
    Q_OBJECT
  private slots:
    void iconsLoadNoPlugin();
    void backgroundLoadsOnlyTheJpegPlugin();
};

void PicturePluginsTest::iconsLoadNoPlugin() {
    const QIcon icon = windowIcon(Picture::Icon);
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(!loadPicture(Picture::Icon, QSize{32, 32}).isNull());
    QCOMPARE(loadedImagePlugins(), QSet<QString>{});
}

void PicturePluginsTest::backgroundLoadsOnlyTheJpegPlugin() {
    QVERIFY(!loadPicture(Picture::IndexWaves, QSize{528, 340}).isNull());
    QCOMPARE(loadedImagePlugins(), QSet<QString>{QStringLiteral("libqjpeg.so")});
}

QTEST_MAIN(PicturePluginsTest)
#include "picture_plugins_test.moc"

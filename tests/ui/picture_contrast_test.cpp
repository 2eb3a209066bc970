// Text drawn straight onto a background picture stays readable: behind every transparent
// label, nearly every pixel of the picture contrasts enough with each colour the label can show.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "shell/window_list.h"
#include "ui/pictures.h"
#include "ui/twips.h"

using namespace kalimbra;

namespace {

// WCAG 2 level AA for body text, and the share of the rectangle that must reach it: a few
// pixels of a star or a speck under a letter do not make the text unreadable.
constexpr double MIN_CONTRAST = 4.5;
constexpr double MIN_SHARE = 0.95;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QRgb rgb) {
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Share of the pixels of `rect` that contrast enough with `text`.
double readableShare(const QImage& picture, const QRect& rect, QRgb text) {
    const double textLuminance = relativeLuminance(text);
    long long readable = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (contrastRatio(textLuminance, relativeLuminance(picture.pixel(x, y))) >=
                MIN_CONTRAST)
                ++readable;
    return static_cast<double>(readable) / (static_cast<double>(rect.width()) * rect.height());
}

QByteArray latin1(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The same scene with twice the pixels each way, as shown on high-density screens.
QString doubleResolutionPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

class FixedHour : public Clock {
  public:
    explicit FixedHour(int hour) : hour_(hour) {}
    LocalDateTime now() override { return {2024, 6, 21, hour_, 30, 0}; }

  private:
    int hour_;
};

class PlainFormat : public DateTimeFormat {
  public:
    std::string shortDate(const LocalDateTime&) const override { return "21/06/2024"; }
    std::string longTime(const LocalDateTime&) const override { return "12:30:00"; }
};

// Every colour the label can show: its designed one (the system's text colour when it has
// none) and whatever the window's load step gives it at any hour of the day.
std::vector<QRgb> coloursOf(const WindowTable& window, const Control& label) {
    const auto textOf = [](const Control& control) {
        return control.foreground ? QRgb{0xFF000000U | control.foreground->rgb}
                                  : QApplication::palette().color(QPalette::ButtonText).rgb();
    };
    std::vector<QRgb> colours{textOf(label)};
    if (window.load) {
        const PlainFormat format;
        for (int hour = 0; hour < 24; ++hour) {
            FixedHour clock{hour};
            const WindowTable loaded = loadedTable(window, {clock, format});
            colours.push_back(textOf(*loaded.control(label.name)));
        }
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

}  // namespace

class PictureContrastTest : public QObject {
    Q_OBJECT
  private slots:
    void labelTextContrastsWithThePictureBehindIt_data();
    void labelTextContrastsWithThePictureBehindIt();
};

void PictureContrastTest::labelTextContrastsWithThePictureBehindIt_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRgb>("text");
    int rows = 0;
    for (const WindowTable* window : allWindows()) {
        if (window->backgroundPicture == Picture::None) continue;
        const QString path = picturePath(window->backgroundPicture);
        for (const Control& control : window->controls) {
            if (control.kind != ControlKind::Label || control.options.opaque) continue;
            const QRect rect = twipsToPixels(control.twips, DESIGN_DPI);
            for (const QRgb text : coloursOf(*window, control)) {
                for (const int scale : {1, 2}) {
                    QTest::addRow("%s %s %s %dx", latin1(window->name).constData(),
                                  latin1(control.name).constData(), qPrintable(QColor(text).name()),
                                  scale)
                        << (scale == 1 ? path : doubleResolutionPath(path))
                        << QRect(rect.topLeft() * scale, rect.size() * scale) << text;
                    ++rows;
                }
            }
        }
    }
    QVERIFY2(rows > 0, "no transparent label stands on a picture");
}

void PictureContrastTest::labelTextContrastsWithThePictureBehindIt() {
    QFETCH(QString, picture);
    QFETCH(QRect, rect);
    QFETCH(QRgb, text);
    const QImage image(picture);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    QVERIFY2(image.rect().contains(rect), qPrintable(picture + QStringLiteral(" is too small")));
    const double share = readableShare(image, rect, text);
    QVERIFY2(share >= MIN_SHARE,
             qPrintable(QStringLiteral("%1: only %2 % of the pixels reach a contrast of %3")
                            .arg(picture)
                            .arg(100.0 * share, 0, 'f', 1)
                            .arg(MIN_CONTRAST)));
}

QTEST_MAIN(PictureContrastTest)
#include "picture_contrast_test.moc"

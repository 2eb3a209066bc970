// The focused colour button shows a clear frame as soon as it has the focus, keyboard used or not.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "ui/colour_button.h"

namespace {

// How many pixels of the button's picture are darker than any face colour we use.
int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 40) ++dark;
    return dark;
}

}  // namespace

class ColourButtonTest : public QObject {
    Q_OBJECT
  private slots:
    void focusFrameShowsWithoutAnyKeyPress_data();
    void focusFrameShowsWithoutAnyKeyPress();
};

void ColourButtonTest::focusFrameShowsWithoutAnyKeyPress_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cyan 17-pixel bar") << QColor(0x00FFFF) << QSize(537, 17);
    QTest::newRow("yellow button") << QColor(0xFFFF00) << QSize(385, 41);
    QTest::newRow("red button") << QColor(0xFF0000) << QSize(161, 41);
}

void ColourButtonTest::focusFrameShowsWithoutAnyKeyPress() {
    QFETCH(QColor, face);
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size + QSize(20, 20));
    // No caption, so only the frame can be dark.
    auto* button = new kalimbra::ColourButton(QString{}, face, &window);
    auto* other = new kalimbra::ColourButton(QString{}, face, &window);
    button->setGeometry(QRect(QPoint(10, 10), size));
    other->setGeometry(QRect(QPoint(10, 10), QSize(1, 1)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    other->setFocus(Qt::OtherFocusReason);
    const int unfocused = darkPixels(button->grab().toImage());
    button->setFocus(Qt::OtherFocusReason);
    QVERIFY(button->hasFocus());
    const int focused = darkPixels(button->grab().toImage());
    // Dashes along the frame: about half of its perimeter.
    QVERIFY2(
        focused - unfocused >= size.width() / 2,
        qPrintable(
            QStringLiteral("%1 dark pixels focused, %2 unfocused").arg(focused).arg(unfocused)));
}

QTEST_MAIN(ColourButtonTest)
#include "colour_button_test.moc"

// Every window at whatever scale the environment sets (device pixel ratio, logical dpi):
// every control keeps its place in proportion to the client area and every caption fits.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <cmath>

#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "ui/qt_text.h"
#include "ui/spaced_caption_label.h"

using kalimbra::ControlKind;
using kalimbra::testing::addWindowRows;

namespace {

// The scale a run asks for through its environment; without it, the 96-dpi design.
double requested(const char* variable, double unset) {
    // An unset and an empty variable both come back as an empty array and take the `unset` value.
    // Text that is not a number converts to 0, which then fails the caller's comparison instead of
    // passing for the default.
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? unset : value.toDouble();
}

// Where `part` of `whole` twips falls on a side of `pixels`.
double proportion(int part, int whole, int pixels) {
    // The cast comes first so that the product and the division are done in floating point. The
    // result stays unrounded, as callers measure a distance from it: 1440 of 5760 twips on a side
    // of 390 pixels gives 97.5.
    return static_cast<double>(part) * pixels / whole;
}

// An empty string means the text fits, and text that touches the area's edges still counts as
// inside. Otherwise the message gives both rectangles, so a failure shows by how much and on which
// side.
QString outside(const QString& name, const QRect& text, const QRect& area) {
    if (area.contains(text)) return {};
    return QString("%1: text %2,%3 %4x%5 outside %6,%7 %8x%9")
        .arg(name)
        .arg(text.x())
        .arg(text.y())
        .arg(text.width())
        .arg(text.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// Lays the caption out again with layOutSpacedCaption, at the width of the label's contents, and
// unites the rectangles its lines take up.
QRect spacedCaptionExtent(const QLabel& label) {
    QTextLayout layout(QString{}, label.font());
    kalimbra::layOutSpacedCaption(layout, label.text(), label.contentsRect().width());
    QRectF extent;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The natural width is what the text really occupies, so a word too long for its line
        // widens the extent. The first union with the null `extent` simply gives the first line.
        extent |= QRectF(line.x(), line.y(), line.naturalTextWidth(), line.height());
    }
    // Rounds outwards, so a fraction of a pixel past the edge counts as a whole one, then moves
    // from the layout's origin to the label's coordinates, in which the caller compares.
    return extent.toAlignedRect().translated(label.contentsRect().topLeft());
}

// Returns an empty string when the caption fits. The casts are unchecked: a Button row must come
// with a QPushButton and every other row with a QLabel, so the caller leaves Picture rows out.
QString captionMismatch(const kalimbra::Control& row, QWidget& widget) {
    const QString name = kalimbra::toQString(row.name);
    if (row.kind == ControlKind::Button) {
        // The caption is centred on the face and may reach into the bevel, never beyond.
        auto& button = static_cast<QPushButton&>(widget);
        const QRect area = button.rect();
        // The area only guides wrapping and alignment here; it does not clip the result, so a
        // caption too large gives a rectangle that sticks out of it.
        const QRect text = button.fontMetrics().boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap, button.text());
        return outside(name, text, area);
    }
    auto& label = static_cast<QLabel&>(widget);
    if (row.options.leadingSpacesWrap)
        return outside(name, spacedCaptionExtent(label), label.contentsRect());
    const QRect area = label.contentsRect();
    const QRect text = label.fontMetrics().boundingRect(
        area, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    return outside(name, text, area);
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test runs once per window.
    void initTestCase_data() { addWindowRows(); }
    void windowsDrawAtTheRequestedScale();
    void controlsKeepTheirProportionsOfTheClientArea();
    void captionsStayInsideTheirControls();
};

// The environment's dpi and ratio are checked first, since the expected sizes below are worked out
// from them.
void HighDpiTest::windowsDrawAtTheRequestedScale() {
    QFETCH_GLOBAL(std::string_view, window);
    kalimbra::testing::FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    const double ratio = requested("KALIMBRA_EXPECTED_PIXEL_RATIO", 1);
    const double dpi = requested("KALIMBRA_EXPECTED_LOGICAL_DPI", 96);
    QCOMPARE(widget->screen()->logicalDotsPerInch(), dpi);
    QCOMPARE(widget->devicePixelRatioF(), ratio);

    const kalimbra::WindowTable& table = kalimbra::windowTable(window);
    // A twip is 1/1440 inch: 5760 twips make 384 logical pixels at 96 dpi and 576 at 144. The
    // pixel ratio has no part in this size, only in that of the grabbed pixmap.
    const QSize client(static_cast<int>(std::lround(table.clientWidthTwips * dpi / 1440)),
                       static_cast<int>(std::lround(table.clientHeightTwips * dpi / 1440)));
    QCOMPARE(widget->size(), client);
    // Drawn at the device's resolution, not magnified from the logical size.
    const QPixmap drawn = widget->grab();
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    // A pixmap's size is in device pixels, and a fractional one is rounded up: 333 logical pixels
    // at a ratio of 1.5 make 499.5, hence 500.
    QCOMPARE(drawn.size(), QSize(static_cast<int>(std::ceil(client.width() * ratio)),
                                 static_cast<int>(std::ceil(client.height() * ratio))));
}

// Proportions are taken of the widget's actual size, not worked out again from the dpi. A left of
// 720 twips in a client 4800 twips wide and 480 pixels across belongs at 72, and 71 to 73 pass.
void HighDpiTest::controlsKeepTheirProportionsOfTheClientArea() {
    QFETCH_GLOBAL(std::string_view, window);
    kalimbra::testing::FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    const kalimbra::WindowTable& table = kalimbra::windowTable(window);
    const int width = widget->width();
    const int height = widget->height();
    for (const kalimbra::Control& row : table.controls) {
        const QWidget* control = widget->findChild<QWidget*>(kalimbra::toQString(row.name));
        QVERIFY(control);
        const QRect rect = control->geometry();
        const QString where = kalimbra::toQString(row.name);
        // One pixel of rounding on each side of the design's proportions.
        QVERIFY2(
            std::abs(rect.x() - proportion(row.twips.left, table.clientWidthTwips, width)) <= 1,
            qPrintable(where));
        QVERIFY2(
            std::abs(rect.y() - proportion(row.twips.top, table.clientHeightTwips, height)) <= 1,
            qPrintable(where));
        QVERIFY2(std::abs(rect.width() -
                          proportion(row.twips.width, table.clientWidthTwips, width)) <= 1,
                 qPrintable(where));
        QVERIFY2(std::abs(rect.height() -
                          proportion(row.twips.height, table.clientHeightTwips, height)) <= 1,
                 qPrintable(where));
    }
}

void HighDpiTest::captionsStayInsideTheirControls() {
    QFETCH_GLOBAL(std::string_view, window);
    kalimbra::testing::FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    for (const kalimbra::Control& row : kalimbra::windowTable(window).controls) {
        // captionMismatch would take a Picture for a QLabel with a caption.
        if (row.kind == ControlKind::Picture) continue;
        QWidget* control = widget->findChild<QWidget*>(kalimbra::toQString(row.name));
        QVERIFY(control);
        const QString mismatch = captionMismatch(row, *control);
        // The first caption that does not fit ends the test for this window; the other windows
        // still have their own run.
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"

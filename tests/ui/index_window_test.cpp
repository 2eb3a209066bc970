// The main menu as real widgets: tiles, picture, credit line and "QUITER".
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "shell/index_window.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/colour_button.h"
#include "ui/qt_window_manager.h"
#include "ui/spaced_caption_label.h"

using kalimbra::testing::scaled;

namespace {

// Pixel lengths of the 96-dpi design on the screen in use.

}  // namespace

class IndexWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowHasCaptionAndFixedClientSize();
    void windowIsAToolWindowWithOnlyACloseBox();
    void windowShowsIconAndUnscaledBackgroundPicture();
    void controlsHaveTheirPixelGeometry_data();
    void controlsHaveTheirPixelGeometry();
    void labelsHaveTheirColours_data();
    void labelsHaveTheirColours();
    void quiterButtonHasARedFace();
    void controlsHaveTheirFonts_data();
    void controlsHaveTheirFonts();
    void controlsHaveTheTableCaptionsAndTooltips_data();
    void controlsHaveTheTableCaptionsAndTooltips();
    void tileCaptionsStartWithTheirSpaces_data();
    void tileCaptionsStartWithTheirSpaces();
    void tileWordStandsWholeBelowTheSpaces_data();
    void tileWordStandsWholeBelowTheSpaces();
    void pictureShowsTheIconAtItsNaturalSize();
    void onlyQuiterTakesFocusAndHasItAfterShow();

  private:
    template <class W = QWidget>
    W* control(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    kalimbra::testing::RecordingDialogs dialogs_;
    std::unique_ptr<kalimbra::QtWindowManager> windows_;
    QWidget* window_ = nullptr;
};

void IndexWindowTest::initTestCase() {
    windows_ = std::make_unique<kalimbra::QtWindowManager>(dialogs_, [] {});
    windows_->show(std::string_view{"index"});
    window_ = windows_->loadedWindow(std::string_view{"index"});
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void IndexWindowTest::cleanupTestCase() {
    windows_.reset();
}

void IndexWindowTest::windowHasCaptionAndFixedClientSize() {
    QCOMPARE(window_->objectName(), QString{"index"});
    QCOMPARE(window_->windowTitle(), QString{"KALIMBRA PLUS !"});
    const QString mismatch = kalimbra::testing::fixedToolWindowMismatch(*window_, {528, 340});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void IndexWindowTest::windowIsAToolWindowWithOnlyACloseBox() {
    // The type and the close, minimise and maximise boxes are checked with the client size;
    // the menu also asks for its own title bar.
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
}

void IndexWindowTest::windowShowsIconAndUnscaledBackgroundPicture() {
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));

    // Points clear of every control: the picture's own pixels at the same places.
    const QString mismatch = kalimbra::testing::unscaledPictureMismatch(
        *window_, kalimbra::Picture::IndexWaves, {800, 600}, {{3, 3}, {515, 200}, {200, 336}});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void IndexWindowTest::controlsHaveTheirPixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("title") << "Label1" << QRect(16, 8, 361, 49);
    QTest::newRow("maths tile") << "Label2" << QRect(24, 72, 161, 225);
    QTest::newRow("physics tile") << "Label3" << QRect(184, 72, 161, 225);
    QTest::newRow("chemistry tile") << "Label4" << QRect(344, 72, 161, 225);
    QTest::newRow("credit line") << "Label5" << QRect(16, 312, 377, 17);
    QTest::newRow("author picture") << "Image1" << QRect(472, 16, 32, 32);
    QTest::newRow("QUITER") << "Command1" << QRect(448, 304, 57, 25);
}

void IndexWindowTest::controlsHaveTheirPixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), scaled(geometry));
}

void IndexWindowTest::labelsHaveTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor systemText = QApplication::palette().color(QPalette::ButtonText);
    QTest::newRow("title") << "Label1" << false << QColor() << systemText;
    QTest::newRow("maths tile") << "Label2" << true << QColor(0x00FF00) << systemText;
    QTest::newRow("physics tile") << "Label3" << true << QColor(0xFFFF00) << systemText;
    QTest::newRow("chemistry tile") << "Label4" << true << QColor(0xFF0000) << systemText;
    QTest::newRow("credit line") << "Label5" << false << QColor() << QColor(0x00FFFF);
}

void IndexWindowTest::labelsHaveTheirColours() {
    QFETCH(QString, name);
    QFETCH(bool, opaque);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    auto* label = control<QLabel>(name.toLatin1());
    QVERIFY(label);
    QCOMPARE(label->autoFillBackground(), opaque);
    QCOMPARE(label->palette().color(label->foregroundRole()), text);
    if (opaque) {
        // The tile's top-left corner holds only spaces, so it shows the fill.
        const QImage shown = window_->grab().toImage();
        QCOMPARE(QColor(shown.pixel(label->geometry().topLeft() + QPoint(2, 2))), background);
    }
}

void IndexWindowTest::quiterButtonHasARedFace() {
    auto* button = control<kalimbra::ColourButton>("Command1");
    QVERIFY(button);
    const QImage face = button->grab().toImage();
    QCOMPARE(QColor(face.pixel(4, 4)), QColor(0xFF0000));
    QCOMPARE(QColor(face.pixel(face.width() - 5, face.height() - 5)), QColor(0xFF0000));
}

void IndexWindowTest::controlsHaveTheirFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("title") << "Label1" << 26.25 << true << false;
    QTest::newRow("maths tile") << "Label2" << 18.0 << true << false;
    QTest::newRow("physics tile") << "Label3" << 18.0 << true << false;
    QTest::newRow("chemistry tile") << "Label4" << 18.0 << true << false;
    QTest::newRow("credit line") << "Label5" << 8.25 << true << true;
    QTest::newRow("QUITER") << "Command1" << 8.25 << true << false;
}

void IndexWindowTest::controlsHaveTheirFonts() {
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.family(), QString{"Times New Roman"});
    // fontconfig gives the metric-compatible face when Times New Roman itself is absent.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved == "Times New Roman" || resolved == "Liberation Serif", qPrintable(resolved));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

void IndexWindowTest::controlsHaveTheTableCaptionsAndTooltips_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Image1", "Command1"})
        QTest::newRow(name) << name;
}

void IndexWindowTest::controlsHaveTheTableCaptionsAndTooltips() {
    QFETCH(QString, name);
    const kalimbra::Control* row = kalimbra::indexWindow().control(name.toStdString());
    QVERIFY(row);
    QWidget* widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->toolTip().toStdString(), std::string{row->tooltip});
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && row->kind == kalimbra::ControlKind::Label)
        QCOMPARE(label->text().toStdString(), row->caption);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text().toStdString(), row->caption);
}

void IndexWindowTest::tileCaptionsStartWithTheirSpaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("word");
    QTest::newRow("maths") << "Label2" << 87 << "MATHS";
    QTest::newRow("physics") << "Label3" << 83 << "PHYSIQUES";
    QTest::newRow("chemistry") << "Label4" << 86 << "CHIMIES";
}

void IndexWindowTest::tileCaptionsStartWithTheirSpaces() {
    QFETCH(QString, name);
    QFETCH(int, spaces);
    QFETCH(QString, word);
    auto* tile = control<kalimbra::SpacedCaptionLabel>(name.toLatin1());
    QVERIFY(tile);
    QCOMPARE(tile->text(), QString(spaces, u' ') + word);
}

void IndexWindowTest::tileWordStandsWholeBelowTheSpaces_data() {
    tileCaptionsStartWithTheirSpaces_data();
}

void IndexWindowTest::tileWordStandsWholeBelowTheSpaces() {
    QFETCH(QString, name);
    QFETCH(int, spaces);
    QFETCH(QString, word);
    auto* tile = control<QLabel>(name.toLatin1());
    QVERIFY(tile);
    QTextLayout layout(QString{}, tile->font());
    kalimbra::layOutSpacedCaption(layout, tile->text(), tile->contentsRect().width());
    const int wordStart = spaces;
    const int wordEnd = spaces + static_cast<int>(word.size());
    const QTextLine line = layout.lineForTextPosition(wordStart);
    QVERIFY(line.lineNumber() >= 2);
    QCOMPARE(layout.lineForTextPosition(wordEnd - 1).lineNumber(), line.lineNumber());
    QVERIFY(line.y() + line.height() <= tile->height());
    // The space counts were chosen to centre each word in its tile.
    const qreal wordCentre = (line.cursorToX(wordStart) + line.cursorToX(wordEnd)) / 2;
    QVERIFY2(qAbs(wordCentre - tile->width() / 2.0) < scaled(8),
             qPrintable(QString::number(wordCentre)));
}

void IndexWindowTest::pictureShowsTheIconAtItsNaturalSize() {
    auto* picture = control<QLabel>("Image1");
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
    QCOMPARE(picture->property("picture").toInt(), static_cast<int>(kalimbra::Picture::Icon));
}

void IndexWindowTest::onlyQuiterTakesFocusAndHasItAfterShow() {
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(QApplication::focusWidget(), control("Command1"));
    for (QWidget* widget : window_->findChildren<QWidget*>())
        if (widget != control("Command1")) QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(IndexWindowTest)
#include "index_window_test.moc"

// The main menu's tiles as real widgets: each word stands whole below its leading spaces,
// centred in its tile.
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "support/widget_checks.h"
#include "ui/qt_text.h"
#include "ui/spaced_caption_label.h"

using kalimbra::testing::scaled;

class IndexWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void tileWordStandsWholeBelowItsSpaces_data();
    void tileWordStandsWholeBelowItsSpaces();
};

void IndexWindowTest::tileWordStandsWholeBelowItsSpaces_data() {
    QTest::addColumn<QString>("name");
    for (const kalimbra::Control& row : kalimbra::mainMenu().controls)
        if (row.options.leadingSpacesWrap)
            QTest::newRow(std::string{row.name}.c_str()) << kalimbra::toQString(row.name);
}

void IndexWindowTest::tileWordStandsWholeBelowItsSpaces() {
    QFETCH(QString, name);
    kalimbra::testing::FixedDesktop desktop;
    QWidget* menu = desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    auto* tile = menu->findChild<QLabel*>(name);
    QVERIFY(tile);
    const QString word = tile->text().trimmed();
    const int wordStart = static_cast<int>(tile->text().indexOf(word));
    const int wordEnd = wordStart + static_cast<int>(word.size());
    QVERIFY(wordStart > 0);

    QTextLayout layout(QString{}, tile->font());
    kalimbra::layOutSpacedCaption(layout, tile->text(), tile->contentsRect().width());
    const QTextLine line = layout.lineForTextPosition(wordStart);
    QVERIFY(line.lineNumber() >= 2);
    QCOMPARE(layout.lineForTextPosition(wordEnd - 1).lineNumber(), line.lineNumber());
    QVERIFY(line.y() + line.height() <= tile->height());
    // The space counts were chosen to centre each word in its tile.
    const qreal wordCentre = (line.cursorToX(wordStart) + line.cursorToX(wordEnd)) / 2;
    QVERIFY2(qAbs(wordCentre - tile->width() / 2.0) < scaled(8),
             qPrintable(QString::number(wordCentre)));
}

QTEST_MAIN(IndexWindowTest)
#include "index_window_test.moc"

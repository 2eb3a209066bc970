// The main menu's tiles as real widgets: each word stands whole below its leading spaces,
// centred in its tile; letters and the context menu open what the tiles open.
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include "shell/menu_shortcuts.h"
#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "support/popup_menu.h"
#include "support/widget_checks.h"
#include "ui/qt_text.h"
#include "ui/spaced_caption_label.h"

using kalimbra::testing::scaled;

// Qt Test pairs each `_data` slot with the test of the same name and runs that test once per row.
// Every run opens the menu on a FixedDesktop of its own, so no window opened by one row is left
// for the next.
class IndexWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void tileWordStandsWholeBelowItsSpaces_data();
    void tileWordStandsWholeBelowItsSpaces();
    void letterOpensItsDestinationAsItsTileDoes_data();
    void letterOpensItsDestinationAsItsTileDoes();
    void contextMenuListsTheDestinationsWithTheirKeys();
};

void IndexWindowTest::tileWordStandsWholeBelowItsSpaces_data() {
    QTest::addColumn<QString>("name");
    // Only captions with the leadingSpacesWrap option become rows. The name is copied into a
    // std::string because newRow needs a null-terminated tag.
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
    // With six spaces before "Chimie", the word starts at 6 and ends at 12, one past its last
    // letter.
    const int wordStart = static_cast<int>(tile->text().indexOf(word));
    const int wordEnd = wordStart + static_cast<int>(word.size());
    // Fails for a caption with no leading space, and for an empty one, whose word is found at 0.
    QVERIFY(wordStart > 0);

    QTextLayout layout(QString{}, tile->font());
    kalimbra::layOutSpacedCaption(layout, tile->text(), tile->contentsRect().width());
    const QTextLine line = layout.lineForTextPosition(wordStart);
    // Lines count from 0, so at least two lines stand above the word.
    QVERIFY(line.lineNumber() >= 2);
    // The last letter is at `wordEnd - 1`; sharing the first letter's line proves the word is not
    // broken.
    QCOMPARE(layout.lineForTextPosition(wordEnd - 1).lineNumber(), line.lineNumber());
    QVERIFY(line.y() + line.height() <= tile->height());
    // The space counts were chosen to centre each word in its tile.
    const qreal wordCentre = (line.cursorToX(wordStart) + line.cursorToX(wordEnd)) / 2;
    // The centre is halfway between the word's two edges: from 30 to 70 it is 50, which is 2 off
    // the middle of a tile 104 wide.
    QVERIFY2(qAbs(wordCentre - tile->width() / 2.0) < scaled(8),
             qPrintable(QString::number(wordCentre)));
}

void IndexWindowTest::letterOpensItsDestinationAsItsTileDoes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<std::string_view>("destination");
    for (const kalimbra::MenuShortcut& shortcut : kalimbra::menuShortcuts()) {
        // Qt's letter keys follow one another as the capitals do, so 'C' is Key_A + 2. This holds
        // only for letters from 'A' to 'Z'.
        const auto key = static_cast<int>(Qt::Key_A + (shortcut.letter - 'A'));
        const std::string letter(1, shortcut.letter);
        // Key and modifiers travel as plain ints to match the columns, and the test casts them
        // back. The destination is a view, so its characters must outlive this function.
        QTest::newRow(("Alt+" + letter).c_str())
            << key << static_cast<int>(Qt::AltModifier) << shortcut.destination;
        QTest::newRow(letter.c_str())
            << key << static_cast<int>(Qt::NoModifier) << shortcut.destination;
    }
}

void IndexWindowTest::letterOpensItsDestinationAsItsTileDoes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(std::string_view, destination);
    kalimbra::testing::FixedDesktop desktop;
    QWidget* menu = desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    // The keyboard stays on QUITER, as designed, until the letter is pressed.
    QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("Command1"));
    // The key goes to the focused button, not to the menu itself, as a real key press would.
    QTest::keyClick(menu->focusWidget(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QVERIFY(desktop.windows().loadedWindow(destination));
    QVERIFY(desktop.windows().loadedWindow(destination)->isVisible());
    // The destination must be there as soon as the key is handled, but the menu may take some
    // turns of the event loop to go, hence the wait.
    QTRY_VERIFY(!desktop.windows().loadedWindow(kalimbra::mainMenu().name));
    QVERIFY(desktop.recorded().transcript().empty());
    QCOMPARE(desktop.ends(), 0);
}

void IndexWindowTest::contextMenuListsTheDestinationsWithTheirKeys() {
    kalimbra::testing::FixedDesktop desktop;
    QWidget* menu = desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    const QStringList entries =
        kalimbra::testing::popUpContextMenu(menu, kalimbra::testing::MenuWay::MenuKey,
                                            QStringLiteral("Chimie"))
            .entries;
    // Order counts, and so do text, key and state in each entry. Entries after the fourth are not
    // compared, while a list of fewer than four fails.
    QCOMPARE(entries.mid(0, 4),
             (QStringList{QString::fromUtf8("Mathématiques|Alt+M|on"),
                          QStringLiteral("Physique|Alt+P|on"), QStringLiteral("Chimie|Alt+C|on"),
                          QString::fromUtf8("Page de l'auteur|Alt+A|on")}));
    QVERIFY(desktop.windows().loadedWindow("Chimie"));
    QTRY_VERIFY(!desktop.windows().loadedWindow(kalimbra::mainMenu().name));
}

QTEST_MAIN(IndexWindowTest)
#include "index_window_test.moc"

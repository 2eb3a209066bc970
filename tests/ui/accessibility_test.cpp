// What assistive technologies see of every window: each control's name and role from the
// window tables, and pressing the clickable pictures and tiles.
#include <QAccessible>
#include <QTest>
#include <map>

#include "shell/window_list.h"
#include "support/fixed_desktop.h"
#include "ui/qt_text.h"

using kalimbra::ControlKind;
using kalimbra::testing::addWindowRows;
using kalimbra::testing::FixedDesktop;

namespace {

// A caption made only of leading spaces and one word says nothing read aloud; the tooltip
// says what the control does.
QString expectedName(const kalimbra::Control& control) {
    // An empty caption also falls back to the tooltip. "  Quitter" starts with a space and has
    // none left once trimmed, so the tooltip is expected; "  Page suivante" keeps a space inside
    // and stays the name, its leading spaces included.
    const QString caption = kalimbra::toQString(control.caption);
    const bool spacesAndAWord = caption.startsWith(u' ') && !caption.trimmed().contains(u' ');
    return caption.isEmpty() || spacesAndAWord ? kalimbra::toQString(control.tooltip) : caption;
}

// The main menu's tiles and picture, read with the key that opens each.
const std::map<QString, QString>& mainMenuEntryNames() {
    // Keyed by object name. The row test and the main menu test both read this map, so a new entry
    // here is checked by both.
    static const std::map<QString, QString> names{
        {QStringLiteral("Label2"), QStringLiteral("Maths, Alt+M")},
        {QStringLiteral("Label3"), QStringLiteral("Physiques, Alt+P")},
        {QStringLiteral("Label4"), QStringLiteral("Chimies, Alt+C")},
        {QStringLiteral("Image1"), QStringLiteral("Page de l'auteur, Alt+A")},
    };
    return names;
}

// A label is expected as static text whatever its click does; the click decides for pictures
// alone.
QAccessible::Role expectedRole(const kalimbra::Control& control) {
    switch (control.kind) {
        case ControlKind::Button:
            return QAccessible::PushButton;
        case ControlKind::Label:
            return QAccessible::StaticText;
        // Leaves the switch for the click test below. With no default case, a kind added later
        // would also end up there at run time.
        case ControlKind::Picture:
            break;
    }
    return control.click.kind == kalimbra::Click::Kind::None ? QAccessible::Graphic
                                                             : QAccessible::Button;
}

}  // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// _data, which supplies its rows. Rename the two together, or the test loses its rows.
class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void everyControlHasTheNameAndRoleOfItsRow_data() { addWindowRows(); }
    void everyControlHasTheNameAndRoleOfItsRow();
    void pressingAMenuPictureOrTileOpensItsWindow_data();
    void pressingAMenuPictureOrTileOpensItsWindow();
    void labelsOfferNoPressAction();
    void mainMenuEntriesAreReadWithTheirKeyAndDescribedByTheirTooltip_data();
    void mainMenuEntriesAreReadWithTheirKeyAndDescribedByTheirTooltip();
};

// Walks from the accessible children to the table, finding each row by object name, then compares
// the counts to show that the table has no row left without a child.
void AccessibilityTest::everyControlHasTheNameAndRoleOfItsRow() {
    QFETCH(std::string_view, window);
    FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    const kalimbra::WindowTable table = desktop.loadedTable(window);

    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(windowInterface);
    QCOMPARE(windowInterface->text(QAccessible::Name), kalimbra::toQString(table.caption));

    std::map<QString, int> seen;
    for (int i = 0; i < windowInterface->childCount(); ++i) {
        QAccessibleInterface* child = windowInterface->child(i);
        // The object is needed as well as the interface, since its name is the only link to the
        // table row.
        QVERIFY(child && child->object());
        QCOMPARE(child->parent(), windowInterface);
        const QString name = child->object()->objectName();
        const kalimbra::Control* row = table.control(name.toStdString());
        QVERIFY2(row, qPrintable(name));
        ++seen[name];
        // Not covered by the comparison below: a row with neither caption nor tooltip gives an
        // empty expected name, which an empty name would match.
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(name));
        // The window is part of the condition because an object name such as Label2 is not
        // reserved for the main menu; elsewhere the ordinary rule applies.
        const bool mainMenuEntry =
            window == kalimbra::mainMenu().name && mainMenuEntryNames().count(name) > 0;
        QCOMPARE(child->text(QAccessible::Name),
                 mainMenuEntry ? mainMenuEntryNames().at(name) : expectedName(*row));
        QCOMPARE(child->role(), expectedRole(*row));
        // A row without a tooltip leaves the description unchecked.
        if (!row->tooltip.empty())
            QCOMPARE(child->text(QAccessible::Description), kalimbra::toQString(row->tooltip));
    }
    // Each child already has a row, so as many distinct names as rows means that no control is
    // missing. With rows A, B, C and children A, B, B, only two names are seen and this fails.
    QCOMPARE(seen.size(), table.controls.size());
    // Catches what the size cannot: children A, B, C, C give three names for three rows, but C is
    // counted twice.
    for (const auto& [name, count] : seen) QCOMPARE(count, 1);
}

void AccessibilityTest::pressingAMenuPictureOrTileOpensItsWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<std::string_view>("opened");
    QTest::newRow("maths tile") << "Label2" << std::string_view{"Math"};
    QTest::newRow("physics tile") << "Label3" << std::string_view{"Physique"};
    QTest::newRow("chemistry tile") << "Label4" << std::string_view{"Chimie"};
    QTest::newRow("author picture") << "Image1" << std::string_view{"ZAKO"};
}

// Presses through the accessible action interface, with no mouse or key event, as a screen reader
// would.
void AccessibilityTest::pressingAMenuPictureOrTileOpensItsWindow() {
    QFETCH(QString, control);
    QFETCH(std::string_view, opened);
    FixedDesktop desktop;
    QWidget* menu = desktop.open(std::string_view{"index"});
    QVERIFY(menu);
    QAccessibleInterface* interface =
        QAccessible::queryAccessibleInterface(menu->findChild<QWidget*>(control));
    QVERIFY(interface && interface->actionInterface());
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(interface->actionInterface()->actionNames().contains(press));
    // The window must not be loaded beforehand, or finding it after the press would prove nothing.
    QVERIFY(!desktop.windows().loadedWindow(opened));
    interface->actionInterface()->doAction(press);
    // Looked up straight after the action with no wait, so the press has to open the window before
    // it returns.
    QVERIFY(desktop.windows().loadedWindow(opened));
    QVERIFY(desktop.windows().loadedWindow(opened)->isVisible());
}

void AccessibilityTest::labelsOfferNoPressAction() {
    FixedDesktop desktop;
    QWidget* menu = desktop.open(std::string_view{"index"});
    QVERIFY(menu);
    for (const char* name : {"Label1", "Label5"}) {
        QAccessibleInterface* interface =
            QAccessible::queryAccessibleInterface(menu->findChild<QWidget*>(name));
        QVERIFY(interface);
        // Either form passes: no action interface at all, or one whose list lacks the press
        // action.
        QVERIFY(!interface->actionInterface() ||
                !interface->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
    }
}

void AccessibilityTest::mainMenuEntriesAreReadWithTheirKeyAndDescribedByTheirTooltip_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Rows come from the shared map, so each entry is tested under its object name.
    for (const auto& [control, name] : mainMenuEntryNames())
        QTest::newRow(qPrintable(control)) << control << name;
}

void AccessibilityTest::mainMenuEntriesAreReadWithTheirKeyAndDescribedByTheirTooltip() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    FixedDesktop desktop;
    QWidget* menu = desktop.open(kalimbra::mainMenu().name);
    QVERIFY(menu);
    QWidget* widget = menu->findChild<QWidget*>(control);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    const kalimbra::Control* row = kalimbra::mainMenu().control(control.toStdString());
    QVERIFY(row);
    QCOMPARE(interface->text(QAccessible::Description), kalimbra::toQString(row->tooltip));
    // The key named is the one that opens the tile's window.
    const QString key = name.section(QStringLiteral(", "), -1);
    // "Maths, Alt+M" is cut after its last comma and space, leaving "Alt+M". Portable text keeps
    // the parsing independent of the system language, and the key goes to the widget holding the
    // focus, as it does when a user types.
    QTest::keySequence(menu->focusWidget(),
                       QKeySequence::fromString(key, QKeySequence::PortableText));
    // The expected window comes from the row's own click target, which ties the key read aloud to
    // what a press would open.
    QVERIFY(desktop.windows().loadedWindow(row->click.target));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

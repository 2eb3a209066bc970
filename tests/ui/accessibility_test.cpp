// What assistive technologies see of the five windows: every control's name and role from
// the window tables, pressing the clickable pictures and tiles, and the keyboard focus chain.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "shell/window_list.h"
#include "shell/window_manager.h"
#include "support/fixed_desktop.h"
#include "support/recording_dialogs.h"
#include "support/widget_checks.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_text.h"
#include "ui/qt_window_manager.h"

using kalimbra::ControlKind;
using kalimbra::testing::addWindowRows;

namespace {

// A caption made only of leading spaces and one word says nothing read aloud; the tooltip
// says what the control does.
QString expectedName(const kalimbra::Control& control) {
    const QString caption = kalimbra::toQString(control.caption);
    const bool spacesAndAWord = caption.startsWith(u' ') && !caption.trimmed().contains(u' ');
    return caption.isEmpty() || spacesAndAWord ? kalimbra::toQString(control.tooltip) : caption;
}

QAccessible::Role expectedRole(const kalimbra::Control& control) {
    switch (control.kind) {
        case ControlKind::Button:
            return QAccessible::PushButton;
        case ControlKind::Label:
            return QAccessible::StaticText;
        case ControlKind::Picture:
            break;
    }
    return control.click.kind == kalimbra::Click::Kind::None ? QAccessible::Graphic
                                                             : QAccessible::Button;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void everyControlHasTheNameAndRoleOfItsRow_data() { addWindowRows(); }
    void everyControlHasTheNameAndRoleOfItsRow();
    void pressingAMenuPictureOrTileOpensItsWindow_data();
    void pressingAMenuPictureOrTileOpensItsWindow();
    void labelsOfferNoPressAction();
    void tabVisitsOnlyTheButtonsInTheirTabOrder_data() { addWindowRows(); }
    void tabVisitsOnlyTheButtonsInTheirTabOrder();

  private:
    QWidget* open(std::string_view id);
    kalimbra::WindowTable loadedTable(std::string_view id);

    std::unique_ptr<kalimbra::testing::FixedDesktop> desktop_;
};

void AccessibilityTest::init() {
    desktop_ = std::make_unique<kalimbra::testing::FixedDesktop>();
}

void AccessibilityTest::cleanup() {
    desktop_.reset();
}

QWidget* AccessibilityTest::open(std::string_view id) {
    return desktop_->open(id);
}

kalimbra::WindowTable AccessibilityTest::loadedTable(std::string_view id) {
    return kalimbra::loadedTable(kalimbra::windowTable(id), desktop_->loadContext());
}

void AccessibilityTest::everyControlHasTheNameAndRoleOfItsRow() {
    QFETCH(std::string_view, window);
    QWidget* widget = open(window);
    QVERIFY(widget);
    const kalimbra::WindowTable table = loadedTable(window);

    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(windowInterface);
    QCOMPARE(windowInterface->text(QAccessible::Name), kalimbra::toQString(table.caption));

    std::map<QString, int> seen;
    for (int i = 0; i < windowInterface->childCount(); ++i) {
        QAccessibleInterface* child = windowInterface->child(i);
        QVERIFY(child && child->object());
        QCOMPARE(child->parent(), windowInterface);
        const QString name = child->object()->objectName();
        const kalimbra::Control* row = table.control(name.toStdString());
        QVERIFY2(row, qPrintable(name));
        ++seen[name];
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(name));
        QCOMPARE(child->text(QAccessible::Name), expectedName(*row));
        QCOMPARE(child->role(), expectedRole(*row));
        if (!row->tooltip.empty())
            QCOMPARE(child->text(QAccessible::Description), kalimbra::toQString(row->tooltip));
    }
    QCOMPARE(seen.size(), table.controls.size());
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

void AccessibilityTest::pressingAMenuPictureOrTileOpensItsWindow() {
    QFETCH(QString, control);
    QFETCH(std::string_view, opened);
    QWidget* menu = open(std::string_view{"index"});
    QVERIFY(menu);
    QAccessibleInterface* interface =
        QAccessible::queryAccessibleInterface(menu->findChild<QWidget*>(control));
    QVERIFY(interface && interface->actionInterface());
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(interface->actionInterface()->actionNames().contains(press));
    QVERIFY(!desktop_->windows().loadedWindow(opened));
    interface->actionInterface()->doAction(press);
    QVERIFY(desktop_->windows().loadedWindow(opened));
    QVERIFY(desktop_->windows().loadedWindow(opened)->isVisible());
}

void AccessibilityTest::labelsOfferNoPressAction() {
    QWidget* menu = open(std::string_view{"index"});
    QVERIFY(menu);
    for (const char* name : {"Label1", "Label5"}) {
        QAccessibleInterface* interface =
            QAccessible::queryAccessibleInterface(menu->findChild<QWidget*>(name));
        QVERIFY(interface);
        QVERIFY(!interface->actionInterface() ||
                !interface->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
    }
}

void AccessibilityTest::tabVisitsOnlyTheButtonsInTheirTabOrder() {
    QFETCH(std::string_view, window);
    QWidget* widget = open(window);
    QVERIFY(widget);
    widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget));

    std::vector<const kalimbra::Control*> buttons;
    for (const kalimbra::Control& row : kalimbra::windowTable(window).controls)
        if (row.kind == ControlKind::Button) buttons.push_back(&row);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    QVERIFY(!buttons.empty());

    // One full round and back to the first button.
    for (std::size_t step = 0; step <= buttons.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const kalimbra::Control* expected = buttons[step % buttons.size()];
        QCOMPARE(focused->objectName(), kalimbra::toQString(expected->name));
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(interface->state().focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

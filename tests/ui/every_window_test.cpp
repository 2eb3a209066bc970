// What every window shares, on real widgets: its designed look and rows, the keyboard focus,
// the action buttons, the way from the menu and back, and the close box. The rows are the
// windows of the one list; the expectations come from the designed windows and the tables.
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "shell/window_list.h"
#include "support/designed_windows.h"
#include "support/dialog_scripts.h"
#include "support/fixed_desktop.h"
#include "support/modal_driver.h"
#include "support/widget_checks.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/spaced_caption_label.h"

using kalimbra::Click;
using kalimbra::ControlKind;
using kalimbra::toQString;
using namespace kalimbra::testing;

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
constexpr int TWIPS_PER_PIXEL_AT_96_DPI = 15;

// Each edge is divided by 15 on its own and then passed through scaled(), so the expected geometry
// follows the same scaling helper as the rest of the support code. A left of 1200 twips enters
// scaled() as 80.
QRect designPixels(const kalimbra::TwipsRect& twips) {
    constexpr int PER = TWIPS_PER_PIXEL_AT_96_DPI;
    return scaled(QRect(twips.left / PER, twips.top / PER, twips.width / PER, twips.height / PER));
}

// "what actual, designed expected", as QDebug prints them.
template <class T>
QString differs(const char* what, const T& actual, const T& designed) {
    // The temporary QDebug writes into text and is destroyed at the end of its statement, so the
    // string is complete before it is returned. nospace() leaves the spacing to the literals.
    QString text;
    QDebug(&text).nospace() << what << ' ' << actual << ", designed " << designed;
    return text;
}

// The fallback matters to the callers: passing {} yields an invalid QColor, which equals no colour
// read from a painted pixel. A row that should have a fill but names none therefore shows up as a
// mismatch instead of passing.
QColor toQColor(std::optional<kalimbra::Rgb> colour, QColor otherwise) {
    return colour ? QColor::fromRgb(colour->rgb) : otherwise;
}

// The designed rows as the window first shows them: changed by the table's load step.
std::vector<DesignedControl> asLoaded(const DesignedWindow& designed,
                                      const kalimbra::WindowTable& table,
                                      const kalimbra::LoadContext& context) {
    // Works on a copy, so the designed window stays as it was designed. Tables without a load step
    // keep the designed rows unchanged.
    std::vector<DesignedControl> rows = designed.controls;
    if (!table.load) return rows;
    // Changes are applied in the order the load step returns them, so a later change to the same
    // control wins. A change naming a control that is not among the rows alters nothing here.
    for (const kalimbra::ControlChange& change : table.load(context)) {
        for (DesignedControl& row : rows) {
            if (row.name != change.control) continue;
            // A change may carry a caption, a colour or both; an absent part keeps the designed
            // value.
            if (change.caption) row.caption = *change.caption;
            if (change.foreground) row.foreground = change.foreground;
        }
    }
    return rows;
}

// Points of the 96-dpi client area at least two pixels clear of every control, every 20
// pixels, where nothing but the background picture shows.
QList<QPoint> pointsClearOfControls(const DesignedWindow& designed) {
    const int width = designed.clientWidthTwips / TWIPS_PER_PIXEL_AT_96_DPI;
    const int height = designed.clientHeightTwips / TWIPS_PER_PIXEL_AT_96_DPI;
    QList<QPoint> points;
    // The grid starts 3 pixels in and stops 3 pixels short of the far edge. A height of 100 gives
    // y = 3, 23, 43, 63 and 83.
    for (int y = 3; y < height - 2; y += 20)
        for (int x = 3; x < width - 2; x += 20) {
            // The test is made in twips, so no control edge is rounded. Growing the box by 30
            // twips gives the two pixels of clearance: a control at left 390 reaches out to 360,
            // and the point x = 23, at 345 twips, is still clear of it.
            const bool clear = std::none_of(
                designed.controls.begin(), designed.controls.end(), [&](const auto& row) {
                    const kalimbra::TwipsRect& t = row.twips;
                    return QRect(t.left, t.top, t.width, t.height)
                        .adjusted(-30, -30, 30, 30)
                        .contains(x * TWIPS_PER_PIXEL_AT_96_DPI, y * TWIPS_PER_PIXEL_AT_96_DPI);
                });
            if (clear) points << QPoint(x, y);
        }
    return points;
}

// Returns an empty string when the font fits the row. A row without a face is expected to use the
// application's font, neither bold nor italic, so the comparison is with QApplication::font()
// instead of with figures from the design.
QString fontMismatch(const QFont& font, const DesignedControl& row) {
    if (row.fontFace.empty()) {
        const QFont system = QApplication::font();
        if (font.family() != system.family() || font.pointSizeF() != system.pointSizeF() ||
            font.bold() || font.italic())
            return differs("font", font, system);
        return {};
    }
    const QString face = toQString(row.fontFace);
    // fontconfig gives the metric-compatible face when Times New Roman itself is absent.
    const QString resolved = QFontInfo(font).family();
    // Two names are compared because they can differ: family() is the face that was asked for,
    // while QFontInfo reports the face really used for drawing. Checking the first alone would
    // miss a silent substitution.
    if (font.family() != face || (resolved != face && resolved != "Liberation Serif"))
        return differs("font face", font.family() + " drawn as " + resolved, face);
    if (font.pointSizeF() != row.fontPoints || font.bold() != row.font().bold() ||
        font.italic() != row.font().italic())
        return differs("font", font.toString(),
                       toQString(row.fontFace) + QString(" %1%2%3")
                                                     .arg(row.fontPoints)
                                                     .arg(row.font().bold() ? " bold" : "")
                                                     .arg(row.font().italic() ? " italic" : ""));
    return {};
}

// The window is needed as well as the button, because the stacking check asks the parent which
// child lies on top. button.geometry() is in the parent's coordinates, so this holds for direct
// children of the window.
QString buttonMismatch(QWidget& window, QPushButton& button, const DesignedControl& row) {
    const QString caption = QString::fromStdString(row.caption);
    if (button.text() != caption) return differs("caption", button.text(), caption);
    // Buttons stand above the labels they overlap.
    if (window.childAt(button.geometry().center()) != &button) return "covered by another control";
    // Without a designed background the face is left to the style, so there is no colour to
    // compare.
    if (!row.background) return {};
    const QImage face = button.grab().toImage();
    // The two samples sit 4 pixels in from opposite corners, inside the border and away from the
    // middle, where a caption would disturb the colour.
    for (const QPoint inside : {QPoint(4, 4), QPoint(face.width() - 5, face.height() - 5)})
        if (QColor(face.pixel(inside)) != toQColor(row.background, {}))
            return differs("face", QColor(face.pixel(inside)), toQColor(row.background, {}));
    return {};
}

QString labelMismatch(QLabel& label, const DesignedControl& row) {
    const QString caption = QString::fromStdString(row.caption);
    if (label.text() != caption) return differs("text", label.text(), caption);
    if (!label.wordWrap()) return "text does not wrap";
    // Any designed alignment other than Centre is expected to appear as left. The mask in the next
    // check drops the vertical flags, which would otherwise make the comparison fail.
    const Qt::Alignment horizontal =
        row.options.alignment == kalimbra::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((label.alignment() & Qt::AlignHorizontal_Mask) != horizontal) return "alignment";
    // "text default" is the system's button-text colour.
    const QColor text =
        toQColor(row.foreground, QApplication::palette().color(QPalette::ButtonText));
    if (label.palette().color(label.foregroundRole()) != text)
        return differs("text colour", label.palette().color(label.foregroundRole()), text);
    if (label.autoFillBackground() != row.options.opaque) return "opacity";
    // The pixel just inside the top left corner stands for the fill. It is compared for opaque
    // labels alone, since a transparent one has no fill of its own.
    const QColor fill{label.grab().toImage().pixel(1, 1)};
    if (row.options.opaque && fill != toQColor(row.background, {}))
        return differs("background", fill, toQColor(row.background, {}));
    // The class of the label is compared in both directions: a plain label fails where leading
    // spaces must wrap, and a SpacedCaptionLabel fails where they must not.
    const bool spacedCaption = dynamic_cast<kalimbra::SpacedCaptionLabel*>(&label) != nullptr;
    if (spacedCaption != row.options.leadingSpacesWrap) return "wrapping of leading spaces";
    return {};
}

QString pictureMismatch(QLabel& picture, const DesignedControl& row) {
    // A picture that cannot be loaded is refused first, because a null image would equal the null
    // image of an empty label and the row would pass. Both sides are converted to one format so
    // that storage differences do not count; QImage equality also covers the size, which catches
    // scaling.
    const QImage natural = QImage(kalimbra::picturePath(row.options.picture));
    if (natural.isNull() || picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) !=
                                natural.convertToFormat(QImage::Format_ARGB32))
        return "not the designed picture at its natural size";
    return {};
}

// Empty when the widget shows its designed row; otherwise the first mismatch.
QString rowMismatch(QWidget& window, QWidget& control, const DesignedControl& row) {
    // What all kinds share is compared first, then the part for the row's own kind. The first
    // mismatch ends the check, so a wrong position is reported before a wrong caption.
    if (control.geometry() != designPixels(row.twips))
        return differs("geometry", control.geometry(), designPixels(row.twips));
    if (control.toolTip() != QString::fromStdString(row.tooltip))
        return differs("tooltip", control.toolTip(), QString::fromStdString(row.tooltip));
    // Only buttons take the keyboard focus.
    if ((control.focusPolicy() != Qt::NoFocus) != (row.kind == ControlKind::Button))
        return "focus policy";
    if (const QString font = fontMismatch(control.font(), row); !font.isEmpty()) return font;
    // Both casts give null for another widget class, and the switch turns that into a message
    // instead of dereferencing it.
    auto* button = qobject_cast<QPushButton*>(&control);
    auto* label = qobject_cast<QLabel*>(&control);
    switch (row.kind) {
        case ControlKind::Button:
            return button ? buttonMismatch(window, *button, row) : "not a button";
        case ControlKind::Label:
            // Labels and pictures are both QLabel widgets; the pixmap tells them apart, so a label
            // row must have none.
            return label && label->pixmap().isNull() ? labelMismatch(*label, row) : "not a label";
        case ControlKind::Picture:
            return label ? pictureMismatch(*label, row) : "not a picture";
    }
    return {};
}

// The buttons of a table in their tab order; the focus starts on the first.
std::vector<const kalimbra::Control*> buttonsInTabOrder(const kalimbra::WindowTable& table) {
    // The result points into table.controls, so the table must outlive it. The sort is stable:
    // rows with equal tabOrder keep their order in the table.
    std::vector<const kalimbra::Control*> buttons;
    for (const kalimbra::Control& row : table.controls)
        if (row.kind == ControlKind::Button) buttons.push_back(&row);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    return buttons;
}

// Gives the first row whose click leaves the window, or null when there is none. The pointer
// refers into the table.
const kalimbra::Control* leaveButton(const kalimbra::WindowTable& table) {
    for (const kalimbra::Control& row : table.controls)
        if (row.click.kind == Click::Kind::Leave) return &row;
    return nullptr;
}

// Closed windows may be deleted later than the call that closes them. The tests run this before
// they check that a QPointer has become null.
void finishEvent() {
    QCoreApplication::processEvents();
    flushDeletions();
}

}  // namespace

// Qt Test runs a slot once for each row of the function named after it with _data appended, so the
// two names must be changed together. Each run builds its own FixedDesktop, and no window state
// passes from one row to the next.
class EveryWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void windowShowsItsDesignedPropertiesAndRows_data() { addWindowRows(); }
    void windowShowsItsDesignedPropertiesAndRows();
    void focusStartsOnTheFirstButtonAndTabFollowsTheTabOrder_data() { addWindowRows(); }
    void focusStartsOnTheFirstButtonAndTabFollowsTheTabOrder();
    void returnRightAfterOpeningPressesTheFocusedButton_data() { addWindowRows(); }
    void returnRightAfterOpeningPressesTheFocusedButton();
    // This slot and the close box one have data functions of their own, because they need a
    // filtered list or a second column.
    void actionButtonsRunTheActionsOfTheirRows_data();
    void actionButtonsRunTheActionsOfTheirRows();
    void menuOpensItAndItsLeaveButtonBringsAFreshMenu_data() { addWindowsOfTheMenuRows(); }
    void menuOpensItAndItsLeaveButtonBringsAFreshMenu();
    void closeBoxEndsTheApplicationWithoutMessage_data();
    void closeBoxEndsTheApplicationWithoutMessage();
};

void EveryWindowTest::windowShowsItsDesignedPropertiesAndRows() {
    QFETCH(std::string_view, window);
    const DesignedWindow* designed = designedWindow(window);
    QVERIFY2(designed, "not among the designed windows");
    FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);

    QCOMPARE(widget->objectName(), toQString(window));
    QCOMPARE(widget->windowTitle(), QString::fromStdString(designed->caption));
    // Dividing a QSize rounds to the nearest pixel, unlike the integer division in
    // pointsClearOfControls: 4004 twips become 267 here and 266 there.
    const QString sizeMismatch = fixedToolWindowMismatch(
        *widget,
        QSize(designed->clientWidthTwips, designed->clientHeightTwips) / TWIPS_PER_PIXEL_AT_96_DPI);
    QVERIFY2(sizeMismatch.isEmpty(), qPrintable(sizeMismatch));
    if (designed->background)
        QCOMPARE(widget->palette().color(QPalette::Window), toQColor(designed->background, {}));
    if (designed->icon == kalimbra::Picture::Icon) {
        const QList<QSize> iconSizes = widget->windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)));
        QVERIFY(iconSizes.contains(QSize(32, 32)));
    } else {
        // The attribute shows that the window was given no icon of its own, and the equal cache
        // keys show that it falls back to the application's.
        QVERIFY(!widget->testAttribute(Qt::WA_SetWindowIcon));
        QCOMPARE(widget->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
    // At least four bare points are demanded, so that a window crowded with controls cannot pass
    // the background check with hardly anything looked at.
    const QList<QPoint> clear = pointsClearOfControls(*designed);
    QVERIFY(clear.size() >= 4);
    const QString pictureMismatch =
        unscaledPictureMismatch(*widget, designed->backgroundPicture,
                                {designed->pictureWidth, designed->pictureHeight}, clear);
    QVERIFY2(pictureMismatch.isEmpty(), qPrintable(pictureMismatch));

    // The load step is replayed with the desktop's own load context, so captions that depend on it
    // can be predicted.
    const std::vector<DesignedControl> rows =
        asLoaded(*designed, kalimbra::windowTable(window), desktop.loadContext());

    // Both name lists are sorted because the order of the children need not be that of the design.
    // Comparing whole lists finds extra controls as well as absent ones, and QCOMPARE leaves the
    // test on a difference, so findChild below has a widget to return for each row.
    QStringList shown, expected;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        shown << child->objectName();
    for (const DesignedControl& row : rows) expected << QString::fromStdString(row.name);
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    for (const DesignedControl& row : rows) {
        const QString name = QString::fromStdString(row.name);
        QWidget* control = widget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        const QString mismatch = rowMismatch(*widget, *control, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(name + ": " + mismatch));
    }
}

void EveryWindowTest::focusStartsOnTheFirstButtonAndTabFollowsTheTabOrder() {
    QFETCH(std::string_view, window);
    FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    const auto buttons = buttonsInTabOrder(kalimbra::windowTable(window));
    // Also protects the remainder below, since the number of buttons is the divisor. With three
    // buttons the loop expects the buttons 0, 1, 2 and 0 again.
    QVERIFY(!buttons.empty());

    // One full round and back to the first button.
    for (std::size_t step = 0; step <= buttons.size(); ++step) {
        // The focus is read anew on each pass because the Tab at the end of the previous one has
        // moved it.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), toQString(buttons[step % buttons.size()]->name));
        QVERIFY(QAccessible::queryAccessibleInterface(focused)->state().focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void EveryWindowTest::returnRightAfterOpeningPressesTheFocusedButton() {
    QFETCH(std::string_view, window);
    FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(focused);
    QSignalSpy clicks(focused, &QPushButton::clicked);
    // The key goes to the native window's handle, not to the button, so the window itself must
    // pass it on to the focused widget. Sending it to the button would hide a window that opens
    // without working keyboard focus.
    QTest::keyClick(widget->windowHandle(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
}

void EveryWindowTest::actionButtonsRunTheActionsOfTheirRows_data() {
    // Windows without a Run button are left out, as the loop in the test would have nothing to
    // check for them.
    addWindowRows([](const kalimbra::WindowTable& table) {
        return std::ranges::any_of(table.controls, [](const kalimbra::Control& row) {
            return row.click.kind == Click::Kind::Run;
        });
    });
}

// Every question is answered with the empty text, so each action asks and tells its own
// first words; the button must give the same as its row's action run on its own.
void EveryWindowTest::actionButtonsRunTheActionsOfTheirRows() {
    QFETCH(std::string_view, window);
    FixedDesktop desktop;
    QWidget* widget = desktop.open(window);
    QVERIFY(widget);
    for (const kalimbra::Control& row : kalimbra::windowTable(window).controls) {
        if (row.click.kind != Click::Kind::Run) continue;
        const kalimbra::Transcript alone =
            kalimbra::transcriptOf(row.click.action.run, {}, kalimbra::FRENCH_FORMAT);
        // An action that tells nothing is refused, since a button that did nothing would then look
        // right.
        QVERIFY(!kalimbra::messagesOf(alone).empty());
        const auto before = static_cast<std::ptrdiff_t>(desktop.recorded().transcript().size());
        clickThroughWindow(widget, std::string{row.name}.c_str());
        const kalimbra::Transcript& all = desktop.recorded().transcript();
        QCOMPARE(kalimbra::Transcript(all.begin() + before, all.end()), alone);
    }
    // After all its actions the window must still be loaded, and be the same widget.
    QCOMPARE(desktop.windows().loadedWindow(window), widget);
}

void EveryWindowTest::menuOpensItAndItsLeaveButtonBringsAFreshMenu() {
    QFETCH(std::string_view, window);
    const std::string_view menuName = kalimbra::mainMenu().name;
    const kalimbra::Control* leave = leaveButton(kalimbra::windowTable(window));
    QVERIFY(leave);
    FixedDesktop desktop{DialogAnswers::RealDialogs};
    // QPointer becomes null when its widget is destroyed, which is how the end of the test proves
    // that the old menu and the left window are really gone.
    QPointer<QWidget> menu = desktop.open(menuName);
    QVERIFY(menu);
    QPointer<QWidget> opened = desktop.openFromTheMenu(window);
    QVERIFY(opened);
    QVERIFY(!desktop.windows().loadedWindow(menuName));
    // A focus moved away is forgotten with the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QString title, text;
    // Both flags start with the value that fails the later checks, so a callback that never ran
    // cannot be taken for a success.
    bool shownMeanwhile = false;
    bool menuLoadedMeanwhile = true;
    QPointer<QObject> watch = confirmNextMessage(title, text, [&] {
        shownMeanwhile = opened && opened->isVisible();
        menuLoadedMeanwhile = desktop.windows().loadedWindow(menuName) != nullptr;
    });
    clickThroughWindow(opened, std::string{leave->name}.c_str());
    // A window without a farewell shows no message, so the watch may still be waiting here. It
    // must go before it meets a later dialog, and its callback refers to locals of this test. If
    // it is already gone, the QPointer is null and the delete does nothing.
    delete watch.data();
    // This also covers a leave button without a farewell: text then has to stay empty.
    QCOMPARE(text.toStdString(), leave->click.farewell);
    if (!leave->click.farewell.empty()) {
        QCOMPARE(title, QString{"KALIMBRA PLUS"});
        QVERIFY(shownMeanwhile);
        QVERIFY(!menuLoadedMeanwhile);
    }
    QVERIFY(!desktop.windows().loadedWindow(window));
    QWidget* freshMenu = desktop.windows().loadedWindow(menuName);
    QVERIFY(freshMenu);
    QVERIFY(freshMenu->isVisible());
    finishEvent();
    // Leaving for the menu must not count as an end of the application, in contrast to the close
    // box.
    QCOMPARE(desktop.ends(), 0);
    QVERIFY(menu.isNull());
    QVERIFY(opened.isNull());

    // The focus widget is that of the active window, so the test waits for activation before
    // clicking and again before reading the focus.
    QVERIFY(QTest::qWaitForWindowActive(freshMenu));
    clickThroughWindow(freshMenu, std::string{openerInTheMenu(window)->name}.c_str());
    QWidget* again = desktop.windows().loadedWindow(window);
    QVERIFY(again);
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(QApplication::focusWidget()->objectName(),
             toQString(buttonsInTabOrder(kalimbra::windowTable(window)).front()->name));
}

void EveryWindowTest::closeBoxEndsTheApplicationWithoutMessage_data() {
    QTest::addColumn<std::string_view>("window");
    QTest::addColumn<bool>("byEvent");
    // Each window gets two rows, one for close() and one for a bare close event. Windows with no
    // opener in the menu are skipped, because the test reaches its window through the menu.
    for (const kalimbra::WindowTable* table : kalimbra::allWindows()) {
        if (!openerInTheMenu(table->name)) continue;
        const std::string name{table->name};
        QTest::addRow("%s close", name.c_str()) << table->name << false;
        QTest::addRow("%s close event", name.c_str()) << table->name << true;
    }
}

void EveryWindowTest::closeBoxEndsTheApplicationWithoutMessage() {
    QFETCH(std::string_view, window);
    QFETCH(bool, byEvent);
    FixedDesktop desktop;
    QPointer<QWidget> opened = desktop.openFromTheMenu(window);
    QVERIFY(opened);
    if (byEvent) {
        QCloseEvent close;
        // Sent this way the event reaches the widget without the hiding that close() does
        // afterwards, so the window's own handling of the event has to do all the work.
        QApplication::sendEvent(opened, &close);
    } else {
        opened->close();
    }
    finishEvent();
    // Exactly one end is expected: two would mean that the close was handled twice.
    QCOMPARE(desktop.ends(), 1);
    QVERIFY(desktop.recorded().transcript().empty());
    QVERIFY(!desktop.windows().loadedWindow(window));
    QVERIFY(!desktop.windows().loadedWindow(kalimbra::mainMenu().name));
    QVERIFY(opened.isNull());
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"

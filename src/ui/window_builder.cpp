// Builds any window from its table: widgets, geometry, fonts, colours, focus and names.
#include "ui/window_builder.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "shell/menu_shortcuts.h"
#include "shell/window_list.h"
#include "ui/clickable_label.h"
#include "ui/colour_button.h"
#include "ui/menu_keys.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/spaced_caption_label.h"
#include "ui/twips.h"

namespace kalimbra {

namespace {

QColor toQColor(Rgb colour) {
    return QColor::fromRgb(colour.rgb);
}

QFont toQFont(const Font& font) {
    QFont result = QApplication::font();
    if (!font.face.empty()) result.setFamilies({toQString(font.face)});
    if (font.points > 0) result.setPointSizeF(font.points);
    result.setBold(font.bold());
    result.setItalic(font.italic());
    return result;
}

ColourButton* buildButton(const Control& control, QWidget* window) {
    auto* button = new ColourButton(toQString(control.caption),
                                    control.background ? toQColor(*control.background)
                                                       : window->palette().color(QPalette::Button),
                                    window);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

ClickableLabel* buildLabel(const Control& control, QWidget* window) {
    ClickableLabel* label = control.options.leadingSpacesWrap ? new SpacedCaptionLabel(window)
                                                              : new ClickableLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(control.caption));
    label->setWordWrap(true);
    const Qt::Alignment horizontal =
        control.options.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);

    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, control.foreground
                                               ? toQColor(*control.foreground)
                                               : palette.color(QPalette::ButtonText));
    if (control.options.opaque && control.background)
        palette.setColor(QPalette::Window, toQColor(*control.background));
    label->setPalette(palette);
    label->setAutoFillBackground(control.options.opaque);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

ClickableLabel* buildPicture(const Control& control, QWidget* window, double dpi) {
    auto* picture = new ClickableLabel(window);
    picture->setPixmap(
        loadPicture(control.options.picture, twipsToPixels(control.twips, dpi).size()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setProperty("picture", static_cast<int>(control.options.picture));
    return picture;
}

QWidget* buildControl(const Control& control, QWidget* window, double dpi,
                      const ClickHandler& onClick) {
    if (control.kind == ControlKind::Button) {
        ColourButton* button = buildButton(control, window);
        QObject::connect(button, &QPushButton::clicked, button,
                         [onClick, control] { onClick(control); });
        return button;
    }
    ClickableLabel* label = control.kind == ControlKind::Label ? buildLabel(control, window)
                                                               : buildPicture(control, window, dpi);
    if (control.click.kind != Click::Kind::None)
        label->setClickHandler([onClick, control] { onClick(control); });
    return label;
}

// "MATHS" read as a word, not spelt out letter by letter.
QString asWord(const std::string& caption) {
    const QString word = toQString(caption).trimmed().toLower();
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

// A tile or picture of the main menu is read as what it shows, with the key that opens it
// ("Maths, Alt+M"); its tooltip is its description. Empty for every other control.
QString mainMenuEntryName(const WindowTable& table, const Control& control) {
    if (table.name != mainMenu().name || control.click.kind != Click::Kind::Open) return {};
    for (const MenuShortcut& shortcut : menuShortcuts()) {
        if (shortcut.destination != control.click.target) continue;
        const QString shown =
            control.caption.empty() ? toQString(shortcut.label) : asWord(control.caption);
        return shown + QStringLiteral(", ") +
               altLetterKeys(shortcut.letter).toString(QKeySequence::PortableText);
    }
    return {};
}

// Assistive technologies read the caption, or the tooltip where the caption is only spaces
// before a word (the menu tiles) or where there is none (pictures).
QString accessibleNameOf(const WindowTable& table, const Control& control) {
    if (const QString entry = mainMenuEntryName(table, control); !entry.isEmpty()) return entry;
    if (control.caption.empty() || control.options.leadingSpacesWrap)
        return toQString(control.tooltip);
    return toQString(control.caption);
}

// Only buttons take the keyboard focus; they follow the table's tab order.
void orderFocus(const std::vector<std::pair<int, QWidget*>>& buttonsByTabOrder) {
    for (std::size_t i = 1; i < buttonsByTabOrder.size(); ++i)
        QWidget::setTabOrder(buttonsByTabOrder[i - 1].second, buttonsByTabOrder[i].second);
    if (!buttonsByTabOrder.empty()) buttonsByTabOrder.front().second->setFocus();
}

}  // namespace

ToolWindow* buildWindow(const WindowTable& designed, const LoadContext& context,
                        const ClickHandler& onClick) {
    // The load step runs before any widget exists, so the designed texts are never drawn.
    const WindowTable table = loadedTable(designed, context);
    installClickableLabelAccessibility();
    auto* window = new ToolWindow;
    window->setObjectName(toQString(table.name));
    window->setWindowTitle(toQString(table.caption));
    window->setWindowIcon(windowIcon(table.icon));
    const double dpi = window->screen()->logicalDotsPerInch();
    const QSize clientArea = twipsToPixels(table.clientWidthTwips, table.clientHeightTwips, dpi);
    window->setFixedSize(clientArea);
    if (table.background) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, toQColor(*table.background));
        window->setPalette(palette);
    }
    window->setBackgroundPicture(loadPicture(table.backgroundPicture, clientArea));

    std::vector<std::pair<int, QWidget*>> buttons;
    for (const Control& control : table.controls) {
        QWidget* widget = buildControl(control, window, dpi, onClick);
        widget->setObjectName(toQString(control.name));
        widget->setGeometry(twipsToPixels(control.twips, dpi));
        widget->setFont(toQFont(control.font));
        if (!control.tooltip.empty()) widget->setToolTip(toQString(control.tooltip));
        widget->setAccessibleName(accessibleNameOf(table, control));
        if (control.kind == ControlKind::Button) buttons.emplace_back(control.tabOrder, widget);
    }
    // Buttons stand above labels and pictures wherever they overlap, so they stay whole and
    // clickable, as in the designs the tables come from.
    for (const auto& [tabOrder, button] : buttons) button->raise();
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    orderFocus(buttons);
    return window;
}

}  // namespace kalimbra

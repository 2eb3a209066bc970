// A label that reports a click of the left mouse button released over it.
#include "ui/clickable_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace kalimbra {

void ClickableLabel::activate() const {
    if (clickHandler_) clickHandler_();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) activate();
}

namespace {

// Role and press action follow the label's state when asked, as the click handler may come
// after the first query.
class AccessibleClickableLabel : public QAccessibleWidget {
  public:
    explicit AccessibleClickableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        if (label()->pixmap().isNull()) return QAccessible::StaticText;
        return label()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) return label()->text();
        return text;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isClickable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && label()->isClickable())
            label()->activate();
        else
            QAccessibleWidget::doAction(actionName);
    }

  private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

// Without their own metaobject, clickable labels are asked for as QLabel.
QAccessibleInterface* clickableLabelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel")) return nullptr;
    auto* label = dynamic_cast<ClickableLabel*>(object);
    return label ? new AccessibleClickableLabel(label) : nullptr;
}

}  // namespace

void installClickableLabelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(clickableLabelInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace kalimbra

// Ctrl+C in a message box copies the message itself, not Qt's framed summary of the box.
#include "ui/message_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kalimbra {

namespace {

constexpr QChar ZERO_WIDTH_SPACE{0x200B};

class MessageCopy : public QObject {
  public:
    MessageCopy(QMessageBox& box, QString text) : QObject(&box), text_(std::move(text)) {
        label_ = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        box.installEventFilter(this);
        if (label_) label_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key =
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress) QGuiApplication::clipboard()->setText(copied());
        // Taken here, so that neither the label nor the box copies something else.
        event->accept();
        return event->type() == QEvent::KeyPress;
    }

  private:
    QString copied() const {
        QString selected = label_ ? label_->selectedText() : QString{};
        if (selected.isEmpty()) return text_;
        selected.remove(ZERO_WIDTH_SPACE);
        return selected;
    }

    QString text_;
    QLabel* label_ = nullptr;
};

}  // namespace

void makeMessageCopyable(QMessageBox& box, const QString& text) {
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    new MessageCopy(box, text);
}

}  // namespace kalimbra

// The window manager frames a window after it is mapped and tells of it by moving the window:
// each move until the window is activated is the moment to look at its frame.
#include "ui/whole_on_screen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kalimbra {

namespace {

class WholeOnScreen : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Show:
                framing_ = true;
                fit(*window);
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (framing_) fit(*window);
                break;
            case QEvent::WindowActivate:
                if (framing_) fit(*window);
                framing_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static void fit(QWidget& window) {
        const QScreen* screen = window.screen();
        if (!screen) return;
        const QMargins frame = frameMarginsOf(window);
        const QRect client = window.geometry();
        const QRect placed = placedWhole(client, frame, screen->availableGeometry());
        if (placed == client) return;
        window.resize(placed.size());
        // A window's position is that of its frame.
        window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
    }

    bool framing_ = false;
};

}  // namespace

QRect placedWhole(QRect wanted, QMargins frame, QRect available) {
    const QRect room = available.marginsRemoved(frame);
    QRect placed{wanted.topLeft(), wanted.size().boundedTo(room.size().expandedTo({0, 0}))};
    // The bottom right corner first, so that the top left one wins.
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    return placed;
}

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void keepWholeOnScreen(QWidget* window) {
    window->installEventFilter(new WholeOnScreen(window));
}

}  // namespace kalimbra

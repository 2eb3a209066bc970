// Restores a window as soon as it is minimised.
#include "ui/never_minimised.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kalimbra {

namespace {

class RestoreWhenMinimised : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            // Restored once the window manager has finished minimising it.
            if (window->isMinimized())
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->show();
                    window->raise();
                    window->activateWindow();
                });
        }
        return false;
    }
};

}  // namespace

void keepFromMinimising(QWidget* window) {
    window->installEventFilter(new RestoreWhenMinimised(window));
}

}  // namespace kalimbra

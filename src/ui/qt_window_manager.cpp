#include "qt_window_manager.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "locale_date_time_format.h"
#include "system_clock.h"
#include "window_builder.h"

namespace kalimbra {

QtWindowManager::QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded)
    : QtWindowManager(dialogs, std::move(onNoWindowLoaded), std::make_unique<SystemClock>(),
                      std::make_unique<LocaleDateTimeFormat>(QLocale::system())) {}

QtWindowManager::QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded,
                                 LoadContext loadContext)
    : dialogs_(dialogs),
      onNoWindowLoaded_(std::move(onNoWindowLoaded)),
      loadContext_(loadContext) {}

QtWindowManager::QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded,
                                 std::unique_ptr<Clock> clock,
                                 std::unique_ptr<DateTimeFormat> format)
    : dialogs_(dialogs),
      onNoWindowLoaded_(std::move(onNoWindowLoaded)),
      ownClock_(std::move(clock)),
      ownFormat_(std::move(format)),
      loadContext_{*ownClock_, *ownFormat_} {}

QtWindowManager::~QtWindowManager() {
    for (auto& [id, window] : loaded_) delete window.data();
}

void QtWindowManager::show(WindowId id) {
    ToolWindow* window = loadedWindow(id);
    if (!window) {
        window = buildWindow(windowTable(id), loadContext_, [this, id](const Click& click) {
            handleClick(click, id, *this, dialogs_);
        });
        window->setCloseHandler([this, id] { unload(id); });
        loaded_[id] = window;
    }
    std::erase(shownOrder_, id);
    shownOrder_.push_back(id);
    window->show();
    window->raise();
    window->activateWindow();
}

void QtWindowManager::unload(WindowId id) {
    const auto found = loaded_.find(id);
    if (found == loaded_.end()) return;
    ToolWindow* window = found->second;
    loaded_.erase(found);
    std::erase(shownOrder_, id);
    if (window) {
        window->hide();
        // The window may be the sender of the click being handled.
        window->deleteLater();
    }
    scheduleEndCheck();
}

ToolWindow* QtWindowManager::loadedWindow(WindowId id) const {
    const auto found = loaded_.find(id);
    return found == loaded_.end() ? nullptr : found->second.data();
}

QWidget* QtWindowManager::dialogParent() const {
    return shownOrder_.empty() ? nullptr : loadedWindow(shownOrder_.back());
}

// The check waits for the end of the current event, so that an unload followed by a show
// in the same click keeps the application running.
void QtWindowManager::scheduleEndCheck() {
    if (endCheckScheduled_) return;
    endCheckScheduled_ = true;
    QTimer::singleShot(0, this, &QtWindowManager::endIfNothingLoaded);
}

void QtWindowManager::endIfNothingLoaded() {
    endCheckScheduled_ = false;
    if (loaded_.empty() && !QApplication::activeModalWidget() && onNoWindowLoaded_)
        onNoWindowLoaded_();
}

}  // namespace kalimbra

// Loads, shows and discards the windows as Qt tool windows, and ends the program when none is left.
#include "ui/qt_window_manager.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "shell/calculation_names.h"
#include "shell/menu_shortcuts.h"
#include "shell/window_list.h"
#include "ui/calculation_journal.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_dialogs.h"
#include "ui/system_clock.h"
#include "ui/window_builder.h"
#include "ui/window_extras.h"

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

void QtWindowManager::show(std::string_view name) {
    ToolWindow* window = loadedWindow(name);
    const WindowTable& table = windowTable(name);
    // Keys and closures hold the table's own name, which lives as long as the program.
    const std::string_view id = table.name;
    if (!window) {
        window = buildWindow(table, loadContext_, [this, id](const Control& control) {
            handleControlClick(control, id);
        });
        window->setCloseHandler([this, id] { unload(id); });
        if (id == mainMenu().name)
            addWindowExtras(*window, journal_,
                            [this](std::string_view destination) { openFromTheMenu(destination); });
        else
            addWindowExtras(*window, journal_);
        loaded_[std::string{id}] = window;
    }
    std::erase(shownOrder_, id);
    shownOrder_.emplace_back(id);
    window->show();
    window->raise();
    window->activateWindow();
}

void QtWindowManager::unload(std::string_view id) {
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

void QtWindowManager::handleControlClick(const Control& control, std::string_view window) {
    const CalculationNaming naming{dialogs_, control.click.kind == Click::Kind::Run
                                                 ? calculationName(control.click.action.name)
                                                 : std::string_view{}};
    if (control.click.kind == Click::Kind::Run && journal_)
        journal_->run(control, window);
    else
        handleClick(control.click, window, *this, dialogs_);
}

// Exactly what a click on the destination's tile does.
void QtWindowManager::openFromTheMenu(std::string_view destination) {
    handleControlClick(menuControlOpening(destination), mainMenu().name);
}

ToolWindow* QtWindowManager::loadedWindow(std::string_view id) const {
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

// The windows as Qt tool windows; the application ends once no window is loaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPointer>

#include "shell/window_manager.h"
#include "ui/tool_window.h"
#include "window/load_context.h"

namespace kalimbra {

class CalculationJournal;

class QtWindowManager : public QObject, public WindowManager {
  public:
    /// `onNoWindowLoaded` runs when the handling of an event has left no window loaded and
    /// no modal dialog is up; the program binds it to QCoreApplication::quit. Load steps read
    /// the system clock and the user's date and time formats.
    QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded);
    /// As above, with load steps reading the given clock and formats, which must outlive
    /// the manager.
    QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded,
                    LoadContext loadContext);
    ~QtWindowManager() override;

    void show(std::string_view window) override;
    void unload(std::string_view window) override;

    /// The loaded window, or null.
    ToolWindow* loadedWindow(std::string_view window) const;
    /// The window dialogs belong to: the one shown last among those still loaded, or null.
    QWidget* dialogParent() const;

    /// Records the calculations of windows loaded from now on in the journal, which must
    /// outlive the manager; without one nothing is recorded.
    void setJournal(CalculationJournal* journal) { journal_ = journal; }

  private:
    QtWindowManager(Dialogs& dialogs, std::function<void()> onNoWindowLoaded,
                    std::unique_ptr<Clock> clock, std::unique_ptr<DateTimeFormat> format);
    void handleControlClick(const Control& control, std::string_view window);
    void openFromTheMenu(std::string_view destination);
    void scheduleEndCheck();
    void endIfNothingLoaded();

    Dialogs& dialogs_;
    std::function<void()> onNoWindowLoaded_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<DateTimeFormat> ownFormat_;
    LoadContext loadContext_;
    std::map<std::string, QPointer<ToolWindow>, std::less<>> loaded_;
    std::vector<std::string> shownOrder_;
    bool endCheckScheduled_ = false;
    CalculationJournal* journal_ = nullptr;
};

}  // namespace kalimbra

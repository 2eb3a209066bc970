// The program's windows on a desktop whose clock stands still, in a French locale: the one
// fixture of the window tests.
#pragma once

#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "support/recording_dialogs.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_manager.h"
#include "window/load_context.h"
#include "window/window_table.h"

namespace kalimbra::testing {

/// A clock that stands at whatever the test sets: 13/12/2024 14:05:09 until it sets another.
class StoppedClock : public Clock {
  public:
    LocalDateTime reading{2024, 12, 13, 14, 5, 9};
    LocalDateTime now() override { return reading; }
};

/// QtTest `_data` rows, one per window of the list that `keep` accepts (every window without
/// it), named after the window, in a std::string_view column named "window".
void addWindowRows(const std::function<bool(const WindowTable&)>& keep = {});

/// The windows that the main menu opens, as `_data` rows.
void addWindowsOfTheMenuRows();

/// The control of the main menu whose click opens the window, or null.
const Control* openerInTheMenu(std::string_view window);

/// How the program's dialogs are answered on a FixedDesktop.
enum class DialogAnswers {
    Recorded,     ///< messages recorded, every question answered with the empty text
    RealDialogs,  ///< Qt's own modal dialogs over the window shown last
};

/// A window manager over the stopped clock and a locale's date and time formats.
class FixedDesktop {
  public:
    explicit FixedDesktop(DialogAnswers answers = DialogAnswers::Recorded,
                          const QLocale& locale = QLocale(QLocale::French, QLocale::France));
    ~FixedDesktop();

    /// Shows the window and waits until it is exposed and active; null if it never is.
    QWidget* open(std::string_view name);
    /// Opens the main menu and clicks the control that opens the window, which it returns
    /// once active; null if any step fails.
    QWidget* openFromTheMenu(std::string_view name);

    QtWindowManager& windows() { return *windows_; }
    StoppedClock& clock() { return clock_; }
    /// What the recorded dialogs were told and asked.
    RecordingDialogs& recorded() { return recorded_; }
    /// How often the application would have ended.
    int ends() const { return ends_; }
    /// The table of the window as it first appears on this desktop.
    WindowTable loadedTable(std::string_view name);
    LoadContext loadContext() { return {clock_, format_}; }

  private:
    StoppedClock clock_;
    LocaleDateTimeFormat format_;
    RecordingDialogs recorded_;
    std::optional<QtDialogs> realDialogs_;
    std::unique_ptr<QtWindowManager> windows_;
    int ends_ = 0;
};

}  // namespace kalimbra::testing

Q_DECLARE_METATYPE(std::string_view)

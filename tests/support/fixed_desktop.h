// The program's windows on a desktop whose clock stands still, in a French locale.
#pragma once

#include <QWidget>
#include <memory>

#include "support/recording_dialogs.h"
#include "ui/locale_date_time_format.h"
#include "ui/qt_window_manager.h"
#include "window/load_context.h"
#include "window/window_table.h"

namespace kalimbra::testing {

/// Always 13/12/2024 14:05:09, so every load of the author page is alike.
class StoppedClock : public Clock {
  public:
    LocalDateTime now() override { return {2024, 12, 13, 14, 5, 9}; }
};

/// QtTest `_data` rows, one per window, in a std::string_view column named "window".
void addWindowRows();

/// A window manager over recording dialogs, the stopped clock and French date formats.
class FixedDesktop {
  public:
    FixedDesktop();
    ~FixedDesktop();

    /// Shows the window and waits until it is exposed; nullptr if it never is.
    QWidget* open(std::string_view id);
    QtWindowManager& windows() { return *windows_; }
    LoadContext loadContext() { return {clock_, format_}; }

  private:
    StoppedClock clock_;
    LocaleDateTimeFormat format_{QLocale(QLocale::French, QLocale::France)};
    RecordingDialogs dialogs_;
    std::unique_ptr<QtWindowManager> windows_;
};

}  // namespace kalimbra::testing

Q_DECLARE_METATYPE(std::string_view)

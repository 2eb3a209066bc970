// The journal as the windows use it: each calculation recorded, the last answer, the journal
// window, and one message the first time the journal's file fails.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QString>

#include "core/dialogs.h"
#include "journal/journal_file.h"
#include "window/window_table.h"

class QWidget;

namespace kalimbra {

class JournalWindow;

class CalculationJournal {
  public:
    /// The journal kept at `path`; `dialogs` shows the calculations and the journal's message.
    CalculationJournal(QString path, Dialogs& dialogs);
    ~CalculationJournal();
    CalculationJournal(const CalculationJournal&) = delete;
    CalculationJournal& operator=(const CalculationJournal&) = delete;

    /// Runs the action of `button`, a control of `window`, and records it: before each message
    /// is shown, and once it has ended if anything came after its last message.
    void run(const Control& button, std::string_view window);

    /// The last message a calculation of this run showed, or the empty text.
    const std::string& lastAnswer() const { return lastAnswer_; }
    /// Puts the last answer on the clipboard.
    void copyLastAnswer() const;

    /// Shows the journal window over `over`, which stays as it is.
    void showWindow(QWidget* over);
    /// The journal window, once shown.
    JournalWindow* window() const;

    /// Says, once in the whole run, what went wrong with the journal's file, if anything did.
    void reportProblem();

  private:
    void keepUnwritten(const CalculationRecord& record, bool written);
    std::vector<CalculationRecord> readWithUnwritten();

    JournalFile file_;
    Dialogs& dialogs_;
    std::string lastAnswer_;
    QPointer<JournalWindow> window_;
    // This run's calculations the file could not take, shown in the journal window all the same.
    std::mutex unwrittenMutex_;
    std::vector<CalculationRecord> unwritten_;
};

}  // namespace kalimbra

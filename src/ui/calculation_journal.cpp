// Records every calculation a button runs, with the time it started, then writes it through.
#include "ui/calculation_journal.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "journal/journaling_dialogs.h"
#include "shell/action_catalog.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

// Local time with its offset, so that the journal reads the same after a change of time zone.
std::string nowWithOffset() {
    const QDateTime now = QDateTime::currentDateTime();
    return toUtf8(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
}

// The catalogue's name of the calculation, or the empty text for one it does not list.
std::string_view actionName(CalculatorAction action) {
    for (const NamedAction& named : allActions())
        if (named.run == action) return named.name;
    return {};
}

}  // namespace

CalculationJournal::CalculationJournal(QString path, Dialogs& dialogs)
    : file_(std::move(path)), dialogs_(dialogs) {}

CalculationJournal::~CalculationJournal() {
    delete window_.data();
}

void CalculationJournal::run(const Control& button, std::string_view window) {
    JournalingDialogs journaling{dialogs_,
                                 {.when = nowWithOffset(),
                                  .id = {},
                                  .window = std::string{window},
                                  .calculation = button.caption,
                                  .action = std::string{actionName(button.click.action)},
                                  .steps = {}}};
    button.click.action(journaling);
    const CalculationRecord& record = journaling.record();
    if (const std::string answer = record.lastMessage(); !answer.empty()) lastAnswer_ = answer;
    file_.append(record);
    if (window_) window_->showRecord(record);
    reportProblem();
}

void CalculationJournal::copyLastAnswer() const {
    QGuiApplication::clipboard()->setText(toQString(lastAnswer_));
}

void CalculationJournal::showWindow(QWidget* over) {
    // What goes wrong with the file is told once it has been read, or cleared.
    if (!window_)
        window_ =
            new JournalWindow([this] { return file_.records(); }, [this] { return file_.clear(); },
                              dialogs_.numberFormat(), [this] { reportProblem(); });
    window_->showOver(over);
}

JournalWindow* CalculationJournal::window() const {
    return window_;
}

void CalculationJournal::reportProblem() {
    if (const auto problem = file_.takeProblemToReport()) dialogs_.tell(*problem);
}

}  // namespace kalimbra

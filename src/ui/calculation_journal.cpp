// Records every calculation a button runs, with the time it started, writing it through as it
// goes.
#include "ui/calculation_journal.h"

#include <algorithm>

#include <optional>

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QRandomGenerator>

#include "journal/journal_contents.h"
#include "journal/journaling_dialogs.h"
#include "shell/replayed_outcome.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

// Local time with its offset, so that the journal reads the same after a change of time zone.
std::string nowWithOffset() {
    const QDateTime now = QDateTime::currentDateTime();
    return toUtf8(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
}

// 16 hexadecimal digits, drawn afresh for each calculation: the lines written for it share them.
std::string newCalculationId() {
    return toUtf8(QString::number(QRandomGenerator::system()->generate64(), 16)
                      .rightJustified(16, QLatin1Char('0')));
}

}  // namespace

CalculationJournal::CalculationJournal(QString path, Dialogs& dialogs)
    : file_(std::move(path)), dialogs_(dialogs) {}

CalculationJournal::~CalculationJournal() {
    delete window_.data();
}

void CalculationJournal::run(const Control& button, std::string_view window) {
    std::optional<CalculationRecord> written;
    const auto keep = [&](const CalculationRecord& record) {
        keepUnwritten(record, file_.write(record));
        written = record;
        if (window_) window_->showRecord(record);
    };
    // Each message is on the disk before its box waits for the user: whatever ends the program
    // then, what was shown is kept.
    JournalingDialogs journaling{dialogs_,
                                 {.when = nowWithOffset(),
                                  .id = newCalculationId(),
                                  .window = std::string{window},
                                  .calculation = button.caption,
                                  .action = std::string{button.click.action.name},
                                  .steps = {},
                                  .outcome = {}},
                                 keep};
    button.click.action.run(journaling);
    const CalculationRecord& record = journaling.record();
    if (const std::string answer = record.lastMessage(); !answer.empty()) lastAnswer_ = answer;
    // Questions after the last message, or a calculation cancelled before any.
    if (!written || *written != record) keep(record);
    reportProblem();
}

// A calculation the file could not take still shows in the journal window until the program
// ends; once written, the file holds it.
void CalculationJournal::keepUnwritten(const CalculationRecord& record, bool written) {
    const std::lock_guard lock(unwrittenMutex_);
    std::erase_if(unwritten_, [&](const CalculationRecord& kept) { return kept.id == record.id; });
    if (written) return;
    unwritten_.push_back(record);
    if (unwritten_.size() > JOURNAL_CAPACITY) unwritten_.erase(unwritten_.begin());
}

// Runs on the journal window's reading thread. Records kept before calculations stated their
// outcome get it by running their calculation again on their answers, shown nowhere.
std::vector<CalculationRecord> CalculationJournal::readWithUnwritten() {
    std::vector<CalculationRecord> records = file_.read();
    for (CalculationRecord& record : records)
        if (!record.outcome)
            record.outcome = replayedOutcome(record.action, record.steps, dialogs_.numberFormat());
    const std::lock_guard lock(unwrittenMutex_);
    for (const CalculationRecord& record : unwritten_)
        if (std::none_of(records.begin(), records.end(),
                         [&](const CalculationRecord& read) { return read.id == record.id; }))
            records.push_back(record);
    dropBeyondCapacity(records);
    return records;
}

void CalculationJournal::copyLastAnswer() const {
    QGuiApplication::clipboard()->setText(toQString(lastAnswer_));
}

void CalculationJournal::showWindow(QWidget* over) {
    // What goes wrong with the file is told once it has been read, or cleared.
    if (!window_)
        window_ = new JournalWindow([this] { return readWithUnwritten(); },
                                    [this] { return file_.clear(); }, dialogs_.numberFormat(),
                                    [this] { reportProblem(); });
    window_->showOver(over);
}

JournalWindow* CalculationJournal::window() const {
    return window_;
}

void CalculationJournal::reportProblem() {
    if (const auto problem = file_.takeProblemToReport()) dialogs_.tell(*problem);
}

}  // namespace kalimbra

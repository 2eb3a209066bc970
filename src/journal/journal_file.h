// The journal's file: one JSON line per calculation, read when first needed, appended and synced
// per calculation, trimmed to the last JOURNAL_CAPACITY, never overwritten unread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "journal/calculation_record.h"

namespace kalimbra {

/// How many calculations the journal keeps, the newest.
inline constexpr std::size_t JOURNAL_CAPACITY = 1000;

class JournalFile {
  public:
    /// The journal kept at `path`; nothing is read or written before it is needed.
    explicit JournalFile(QString path);

    /// journal.jsonl in the user's data directory for this application.
    static QString standardPath();

    /// The calculations kept, oldest first; the file is read on the first call.
    const std::vector<CalculationRecord>& records();
    /// Adds a finished calculation and writes it through to the disk. It is kept for this run
    /// even when the file cannot take it; false then.
    bool append(CalculationRecord record);
    /// Forgets every calculation; false when the file could not be emptied.
    bool clear();

    /// The first trouble met with the file in this run, as a message for the user: given once,
    /// then never again.
    std::optional<std::string> takeProblemToReport();

  private:
    void loadOnce();
    void setAside();
    bool rewrite();
    bool appendLine(const QByteArray& line);
    void noteProblem(std::string message);

    QString path_;
    bool loaded_ = false;
    bool writable_ = true;
    std::vector<CalculationRecord> records_;
    std::optional<std::string> problem_;
    bool problemReported_ = false;
};

}  // namespace kalimbra

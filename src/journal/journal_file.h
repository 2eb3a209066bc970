// The journal's file: one JSON line per calculation written, appended and synced as it goes,
// shared by every copy of the program, trimmed to the newest JOURNAL_CAPACITY, never overwritten
// unread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "journal/calculation_record.h"
#include "journal/journal_contents.h"

namespace kalimbra {

class JournalDirectory;

/// Safe to use from several threads; nothing is kept of the calculations between calls, so
/// that every copy of the program sees what the others wrote.
class JournalFile {
  public:
    /// The journal kept at `path`; nothing is read or written before it is needed.
    explicit JournalFile(QString path);

    /// journal.jsonl in the user's data directory for this application.
    static QString standardPath();

    /// The calculations on disk now, merged by id, oldest first, the newest JOURNAL_CAPACITY at
    /// most. Safe to call on a worker thread while the GUI thread writes. An unreadable file is
    /// set aside here.
    std::vector<CalculationRecord> read();
    /// Writes the record as it stands now (first time, or again with more steps). false when
    /// not written.
    bool write(const CalculationRecord& record);
    /// Forgets every calculation (of every copy); false when the file could not be emptied.
    bool clear();

    /// The first trouble met with the file in this run, as a message for the user: given once,
    /// then never again.
    std::optional<std::string> takeProblemToReport();

  private:
    std::vector<CalculationRecord> settle(const JournalDirectory& directory, int fd);
    std::vector<CalculationRecord> readUnlocked(const JournalDirectory& directory) const;
    bool appendTo(const JournalDirectory& directory, const QByteArray& line);
    bool setAside(const JournalDirectory& directory);
    void noteProblem(std::string message);

    std::mutex mutex_;
    const QString directoryPath_;
    const QString fileName_;
    /// False once a file that could not be read could not be set aside either.
    bool writable_ = true;
    std::optional<std::string> problem_;
    bool problemReported_ = false;
};

}  // namespace kalimbra

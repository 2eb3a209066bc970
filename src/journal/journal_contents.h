// What a journal file holds, from its bytes: the lines merged into calculations, and what of
// them the file keeps when it is trimmed.
#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>

#include "journal/calculation_record.h"

namespace kalimbra {

/// How many calculations the journal keeps, the newest.
inline constexpr std::size_t JOURNAL_CAPACITY = 1000;
/// How many lines the writer lets the file grow to before trimming it back to JOURNAL_CAPACITY
/// calculations: a tenth more, so that a full journal is rewritten once in a hundred
/// calculations, not at every one.
inline constexpr std::size_t JOURNAL_LINES_BEFORE_TRIM = JOURNAL_CAPACITY + JOURNAL_CAPACITY / 10;
/// How many bytes the writer lets the file hold; the oldest calculations go first.
inline constexpr std::size_t JOURNAL_BYTE_BUDGET = 4 * 1024 * 1024;
/// A file beyond twice what the writer lets it hold is not one it wrote: it is not read at all.
inline constexpr std::size_t MOST_READABLE_LINES = 2 * JOURNAL_CAPACITY;
inline constexpr std::size_t LARGEST_READABLE_FILE = 2 * JOURNAL_BYTE_BUDGET;

struct JournalContents {
    /// Every calculation read, oldest first: lines sharing an id make one calculation, the last
    /// of them at the place of the first; a line without an id stands alone.
    std::vector<CalculationRecord> records;
    /// Some line could not be read, or the last one was cut short.
    bool damaged = false;
};

/// The number of lines, a last one without its line feed included.
std::size_t countLines(QByteArrayView content);

/// The calculations of a file's content; blank lines are skipped.
JournalContents readJournalContents(QByteArrayView content);

/// Keeps the newest JOURNAL_CAPACITY of `records` (oldest first), as a reader shows them.
void dropBeyondCapacity(std::vector<CalculationRecord>& records);

/// What the file keeps of a journal's calculations, oldest first.
struct KeptJournal {
    std::vector<CalculationRecord> records;
    QByteArray content;  ///< their lines
};

/// The newest calculations of `records` (oldest first): JOURNAL_CAPACITY at most, in
/// JOURNAL_BYTE_BUDGET bytes at most, one line each.
KeptJournal keepNewest(std::vector<CalculationRecord> records);

}  // namespace kalimbra

// Splits the content into lines, reads each, and merges the lines written for one calculation.
#include "journal/journal_contents.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "journal/journal_lines.h"

namespace kalimbra {

// Turns journal bytes into records and back, oldest first. Reading skips blank lines, flags
// unreadable ones and lets a later line replace an earlier one of the same id; trimming drops
// records from the front. Blank lines do count here: "a\n\nb" has two feeds and an unended tail,
// so 3.
std::size_t countLines(QByteArrayView content) {
    const auto feeds = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n'));
    return feeds + (!content.empty() && content.back() != '\n' ? 1 : 0);
}

JournalContents readJournalContents(QByteArrayView content) {
    JournalContents contents;
    std::unordered_map<std::string, std::size_t> placeOfId;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        // A last line without its line feed was cut short while being written.
        const bool torn = end < 0;
        if (torn) end = content.size();
        const QByteArrayView line = content.sliced(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty()) continue;
        auto record = torn ? std::nullopt : fromJournalLine(line);
        if (!record) {
            contents.damaged = true;
            continue;
        }
        if (!record->id.empty()) {
            // The size is the index the record takes if its id is new. A repeat keeps the first
            // place: ids A, B, A leave the second A, then B.
            const auto [place, first] = placeOfId.try_emplace(record->id, contents.records.size());
            if (!first) {
                contents.records[place->second] = std::move(*record);
                continue;
            }
        }
        contents.records.push_back(std::move(*record));
    }
    return contents;
}

void dropBeyondCapacity(std::vector<CalculationRecord>& records) {
    if (records.size() > JOURNAL_CAPACITY)
        records.erase(records.begin(),
                      records.end() - static_cast<std::ptrdiff_t>(JOURNAL_CAPACITY));
}

// Each record is made into its line once: to weigh it, then to write it.
KeptJournal keepNewest(std::vector<CalculationRecord> records) {
    std::vector<QByteArray> lines;
    std::size_t bytes = 0;
    for (auto newest = records.rbegin();
         newest != records.rend() && lines.size() < JOURNAL_CAPACITY; ++newest) {
        QByteArray line = toJournalLine(*newest) + '\n';
        bytes += static_cast<std::size_t>(line.size());
        // The first line over budget ends the walk, so the records kept have no gap: with a budget
        // of 100, lines of 60, 30 and 20 bytes, newest first, keep two. A newest line over budget
        // keeps none.
        if (bytes > JOURNAL_BYTE_BUDGET) break;
        lines.push_back(std::move(line));
    }
    KeptJournal kept;
    records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(lines.size()));
    kept.records = std::move(records);
    kept.content.reserve(static_cast<qsizetype>(bytes));
    // The lines were gathered newest first, so they are written backwards to match kept.records.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) kept.content += *line;
    return kept;
}

}  // namespace kalimbra

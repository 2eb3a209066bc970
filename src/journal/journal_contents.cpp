// Splits the content into lines, reads each, and merges the lines written for one calculation.
#include "journal/journal_contents.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "journal/journal_lines.h"

namespace kalimbra {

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

std::vector<CalculationRecord> newestThatFit(std::vector<CalculationRecord> records) {
    std::size_t bytes = 0;
    auto oldestKept = records.end();
    while (oldestKept != records.begin() &&
           static_cast<std::size_t>(records.end() - oldestKept) < JOURNAL_CAPACITY) {
        const std::size_t lineBytes =
            static_cast<std::size_t>(toJournalLine(*(oldestKept - 1)).size()) + 1;
        if (bytes + lineBytes > JOURNAL_BYTE_BUDGET) break;
        bytes += lineBytes;
        --oldestKept;
    }
    records.erase(records.begin(), oldestKept);
    return records;
}

QByteArray journalContentOf(const std::vector<CalculationRecord>& records) {
    QByteArray content;
    for (const CalculationRecord& record : records) content += toJournalLine(record) + '\n';
    return content;
}

}  // namespace kalimbra

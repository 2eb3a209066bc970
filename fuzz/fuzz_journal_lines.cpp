// Arbitrary bytes as one journal line and as a whole file: what is read stays within the bounds,
// comes back the same from its own line, and a file holds one calculation per id; what the file
// keeps of it fits the capacity and the byte budget, and reads back the same. The graph of every
// calculation read, in a comma and a full-stop format, is sound (graph_soundness.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <QByteArrayView>

#include "core/number_format.h"
#include "graph/graph_model.h"
#include "graph_soundness.h"
#include "journal/journal_contents.h"
#include "journal/journal_lines.h"

namespace {

using kalimbra::CalculationRecord;

void check(bool condition) {
    if (!condition) std::abort();
}

void checkRecord(const CalculationRecord& record) {
    check(kalimbra::withinJournalBounds(record));
    check(kalimbra::fromJournalLine(kalimbra::toJournalLine(record)) == record);
}

// As the journal window draws what it read.
void checkGraphs(const CalculationRecord& record) {
    for (const kalimbra::NumberFormat* format :
         {&kalimbra::FRENCH_FORMAT, &kalimbra::ENGLISH_FORMAT})
        if (const auto graph = kalimbra::graphOf(record, *format))
            kalimbra::fuzzing::requireSoundGraph(*graph);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto record = kalimbra::fromJournalLine(bytes)) checkRecord(*record);

    const kalimbra::JournalContents contents = kalimbra::readJournalContents(bytes);
    check(contents.records.size() <= kalimbra::countLines(bytes));
    std::set<std::string> ids;
    for (const CalculationRecord& record : contents.records) {
        checkRecord(record);
        checkGraphs(record);
        check(record.id.empty() || ids.insert(record.id).second);
    }
    const kalimbra::KeptJournal kept = kalimbra::keepNewest(contents.records);
    check(kept.records.size() <= kalimbra::JOURNAL_CAPACITY);
    check(static_cast<std::size_t>(kept.content.size()) <= kalimbra::JOURNAL_BYTE_BUDGET);
    const kalimbra::JournalContents again = kalimbra::readJournalContents(kept.content);
    check(!again.damaged && again.records == kept.records);
    return 0;
}

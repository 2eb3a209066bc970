// Arbitrary bytes as a journal file, read as the journal window reads it: each record with the
// outcome it keeps, or the one its calculation states when run again on its answers, in a comma
// and a full-stop format, then everything the window and the print-out make of that outcome: its
// graph and the graph's words, its picture and the picture's name, its working. A kept outcome is
// within the bounds and comes back the same from its JSON; a record run again holds exactly what
// its calculation asked and told; every graph is sound (graph_soundness.h), and every picture
// (support/figure_soundness.h); none of them throws, since the reader lets through only what
// they can make.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArrayView>

#include "core/number_format.h"
#include "graph/graph_description.h"
#include "graph/graph_model.h"
#include "graph_soundness.h"
#include "journal/journal_contents.h"
#include "journal/outcome_json.h"
#include "picture/picture.h"
#include "picture/picture_name.h"
#include "shell/replayed_outcome.h"
#include "support/figure_soundness.h"
#include "working/working.h"

namespace {

using kalimbra::CalculationRecord;

void check(bool condition) {
    if (!condition) std::abort();
}

void checkKeptOutcome(const kalimbra::Outcome& outcome) {
    check(kalimbra::outcomeWithinBounds(outcome));
    check(kalimbra::outcomeFromJson(kalimbra::outcomeToJson(outcome)) == outcome);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kalimbra::JournalContents contents = kalimbra::readJournalContents(bytes);
    for (const CalculationRecord& record : contents.records) {
        if (record.outcome) checkKeptOutcome(*record.outcome);
        for (const kalimbra::NumberFormat* format :
             {&kalimbra::FRENCH_FORMAT, &kalimbra::ENGLISH_FORMAT}) {
            CalculationRecord shown = record;
            if (!shown.outcome)
                shown.outcome = kalimbra::replayedOutcome(shown.action, shown.steps, *format);
            const auto graph = kalimbra::graphOf(shown, *format);
            if (graph) kalimbra::fuzzing::requireSoundGraph(*graph);
            if (!shown.outcome) continue;
            const kalimbra::Outcome& outcome = *shown.outcome;
            if (graph) kalimbra::graphWords(outcome, *graph, *format);
            if (const auto figure = kalimbra::figureOf(outcome, *format)) {
                check(kalimbra::figure_checks::figureFaults(*figure).empty());
                kalimbra::pictureName(outcome);
            }
            kalimbra::workingOf(outcome, *format);
        }
    }
    return 0;
}

// A graph where a calculation has one; the picture is looked for only when it has none. Both are
// made from a record read back from a file: one that cannot be made is left out.
#include "ui/record_picture.h"

#include "core/made_from_record.h"
#include "graph/graph_description.h"
#include "picture/picture.h"
#include "picture/picture_name.h"

namespace kalimbra {

RecordPicture pictureOfRecord(const CalculationRecord& record, const NumberFormat& format) {
    RecordPicture shown;
    shown.graph = madeFromRecord([&] { return graphOf(record, format); });
    if (!shown.graph && record.outcome)
        shown.figure = madeFromRecord([&] { return figureOf(*record.outcome, format); });
    return shown;
}

std::optional<PictureWords> wordsOfPicture(const CalculationRecord& record,
                                           const RecordPicture& shown, const NumberFormat& format) {
    if (!record.outcome) return std::nullopt;
    const Outcome& outcome = *record.outcome;
    return madeFromRecord([&]() -> std::optional<PictureWords> {
        if (shown.graph) {
            GraphWords words = graphWords(outcome, *shown.graph, format);
            return PictureWords{std::move(words.name), std::move(words.description)};
        }
        if (shown.figure) return PictureWords{pictureName(outcome), shown.figure->description};
        return std::nullopt;
    });
}

}  // namespace kalimbra

// A graph where a calculation has one; the picture is looked for only when it has none.
#include "ui/record_picture.h"

#include "picture/picture.h"

namespace kalimbra {

RecordPicture pictureOfRecord(const CalculationRecord& record, const NumberFormat& format) {
    RecordPicture shown;
    shown.graph = graphOf(record, format);
    if (!shown.graph && record.outcome) shown.figure = figureOf(*record.outcome, format);
    return shown;
}

}  // namespace kalimbra

// The print job of the calculations chosen in the journal: their handout and the picture of each,
// the graph or the picture the journal window shows beside them.
#pragma once

#include <QDateTime>
#include <QSize>
#include <vector>

#include "core/number_format.h"
#include "journal/calculation_record.h"
#include "ui/handout_printer.h"

namespace kalimbra {

/// The size a picture is laid out at before it is scaled to its place on the page: that of the
/// picture beside the list, where a chart's labels are as large as the screen shows them.
inline constexpr QSize PRINTED_PICTURE_SIZE{520, 340};

/// The date and time of an export as the user's locale writes them: « 14/12/2026 à 15:10 ».
QString exportDateOf(const QDateTime& when);

/// The job of printing `records`, oldest first as given, numbers in `format`, exported at
/// `exportedAt`: one section each, with its graph or picture where the journal window shows one.
/// The pictures are painted when the job is printed, each by a view made for the job.
PrintJob printJobOf(const std::vector<CalculationRecord>& records, const NumberFormat& format,
                    const QDateTime& exportedAt);

}  // namespace kalimbra

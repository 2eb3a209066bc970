// One calculation's record as one line of JSON, and back, within the bounds of what the program
// can write.
#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>

#include "journal/calculation_record.h"

namespace kalimbra {

/// The longest line read: far beyond the line of any record the program makes.
inline constexpr std::size_t LONGEST_JOURNAL_LINE = 256 * 1024;

/// Whether each text and the number of steps stay within what the program can produce: a
/// record beyond is neither written nor read.
bool withinJournalBounds(const CalculationRecord& record);

/// The record as one compact JSON object, without the line feed; "id" only when there is one.
QByteArray toJournalLine(const CalculationRecord& record);

/// The record of a line, or none when the line is not such an object, is longer than
/// LONGEST_JOURNAL_LINE or holds a record beyond the bounds. Only the known fields are read, as
/// plain texts; anything else in the line is ignored.
std::optional<CalculationRecord> fromJournalLine(QByteArrayView line);

}  // namespace kalimbra

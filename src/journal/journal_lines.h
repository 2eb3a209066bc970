// One calculation's record as one line of JSON, and back.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

#include "journal/calculation_record.h"

namespace kalimbra {

/// The record as one compact JSON object, without the line feed.
QByteArray toJournalLine(const CalculationRecord& record);

/// The record of a line, or none when the line is not such an object. Only the known fields
/// are read, as plain texts; anything else in the line is ignored.
std::optional<CalculationRecord> fromJournalLine(QByteArrayView line);

}  // namespace kalimbra

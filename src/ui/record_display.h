// How the journal window writes a calculation: a one-line heading for the list, and the whole of
// it, questions with the answers typed and messages as shown, for reading.
#pragma once

#include <string>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/number_format.h"
#include "journal/calculation_record.h"
#include "working/working.h"

class QTextDocument;

namespace kalimbra {

/// Stands for the answer of a question left empty or cancelled.
inline constexpr const char* NO_ANSWER = "(aucune réponse)";

/// The record's time in the user's time zone; invalid when it cannot be read.
QDateTime localTimeOf(const std::string& when);

/// The time as the user's locale writes it; a time that cannot be read is shown as kept.
QString shownWhen(const std::string& when);

/// "13/12/2024 14:05 — aX + b = 0".
QString headingOf(const CalculationRecord& record);

/// Replaces the document's text with the whole calculation: its heading in bold, then one
/// paragraph per step, each answer typed in bold beside its question.
void writeRecord(QTextDocument& document, const CalculationRecord& record);

/// The worked solution of the record's calculation, numbers in `format`; none for a record
/// without an outcome.
std::vector<std::string> workingOfRecord(const CalculationRecord& record,
                                         const NumberFormat& format);

/// The record as plain text, its time as the user's locale writes it: the dialogue's messages,
/// then its worked solution under its heading, if it has one.
QString recordWithWorkingAsText(const CalculationRecord& record, const NumberFormat& format);

}  // namespace kalimbra

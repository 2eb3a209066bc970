// What a screen reader says of a calculation in the journal's list: one whole sentence for the
// calculation, and one for each of its questions and messages.
#pragma once

#include <cstddef>

#include <QString>

#include "journal/calculation_record.h"

namespace kalimbra {

/// Said of an empty list of calculations.
inline constexpr const char* NO_CALCULATION = "aucun calcul";

/// « Calcul du 14/12/2026 à 07 h 31 : équation du second degré ».
QString calculationSentence(const CalculationRecord& record);

/// The step's sentence: « Question : … — réponse : 2 » with the question as the record keeps
/// it, « Résultat : … » for the last message, « Message : … » for an earlier one. Empty past
/// the last step.
QString stepSentence(const CalculationRecord& record, std::size_t step);

/// « Résultat » for the last message the calculation showed, « Message » for an earlier one.
QString messageKind(const CalculationRecord& record, std::size_t step);

/// Whether the step is the last message the calculation showed.
bool isResult(const CalculationRecord& record, std::size_t step);

}  // namespace kalimbra

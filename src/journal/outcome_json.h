// An outcome as a JSON object, and back: the form the journal keeps it in.
#pragma once

#include <cstddef>
#include <optional>

#include <QJsonObject>
#include <QJsonValue>

#include "core/outcome.h"

namespace kalimbra {

/// The most digits of a numerator, a denominator or a radicand that are kept.
inline constexpr std::size_t MOST_DIGITS = 20000;

/// Whether every count, number and text of the outcome stays within what is kept: an outcome
/// beyond is neither written nor read.
bool outcomeWithinBounds(const Outcome& outcome);

/// {"version": 1, "kind", "ending", "question" (only when not 0), then the fields of its kind}.
/// Rationals are texts ("-5/7"); doubles are their shortest round-trip texts ("0.1", "-0",
/// "5e-324"; "inf", "-inf" and "nan" for the values a calculation may compute beyond numbers).
QJsonObject outcomeToJson(const Outcome& outcome);

/// The outcome of `value`, or none when it is not one written by outcomeToJson in this version:
/// a wrong type, an unknown kind, ending or version, a malformed number, a count or text beyond
/// the bounds. Unknown extra keys are ignored.
std::optional<Outcome> outcomeFromJson(const QJsonValue& value);

}  // namespace kalimbra

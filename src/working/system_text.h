// A linear system written as an exercise book writes it: « 2x + (1/2)y − z = 5 », « L₂ ».
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "core/number_format.h"
#include "working/elimination_steps.h"

namespace kalimbra {

/// "x", "y", "z", "t", "u", "v": the unknown of `column`.
std::string unknownName(int column);

/// "L₁" for row 0.
std::string equationName(int row);

/// "a₂" for coefficient letter 0 of row 1.
std::string subscripted(char letter, int row);

/// `value` where it follows an operator: "3", "8/7", but "(−3)" and "(8/7)" after ×.
std::string operandText(const mpq_class& value);

/// A term of a sum: "3y", "−(7/10)y", or after another term " + y", " − (1/2)y".
std::string termText(const mpq_class& coefficient, const std::string& name, bool first);

/// "2x + 3y − z = 5"; a row without unknowns "0 = 5". Its last entry is the right-hand side.
std::string rowText(const std::vector<mpq_class>& row);

/// rowText of a row as typed, its decimals written as decimals: "0,5x + 0,25y = 1".
std::string typedRowText(const std::vector<mpq_class>& row, const NumberFormat& format);

/// "L₂ : 2x + 3y − z = 5".
std::string namedRowText(const std::vector<mpq_class>& row, int index);

/// "L₂ ← L₂ − 3L₁", "L₃ ← L₃ + (1/2)L₁", "L₂ ← 2L₂ − 3L₁", "L₃ ← (5L₃ + 3L₁)/2".
std::string operationText(const RowOperation& operation);

}  // namespace kalimbra

// The first- and second-degree equation solvers.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// aX + b = 0 with 16-bit whole coefficients.
void solveFirstDegree(Dialogs& dialogs);
/// aX² + bX + c = 0 with real coefficients; complex roots when the discriminant is negative.
void solveSecondDegree(Dialogs& dialogs);

}  // namespace kalimbra

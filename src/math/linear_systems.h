// Linear systems of 2 to 6 equations in as many unknowns, solved exactly.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// Each asks the equations one by one, each as its coefficients and right-hand side, and
/// tells the one solution, or that there is none, or that there are infinitely many.
void solveSystem2(Dialogs& dialogs);
void solveSystem3(Dialogs& dialogs);
void solveSystem4(Dialogs& dialogs);
void solveSystem5(Dialogs& dialogs);
void solveSystem6(Dialogs& dialogs);

}  // namespace kalimbra

// Two numbers found from their sum and their product.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// Asks S and P and tells the two roots of X² - SX + P = 0, real or complex.
void solveSumProduct(Dialogs& dialogs);

}  // namespace kalimbra

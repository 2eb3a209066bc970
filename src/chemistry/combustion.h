// Balanced equations of the complete combustion of a hydrocarbon CxHy and of an alcohol
// CnH(2n+1)OH.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// CxHy + (x + y/4) O2 -----> x CO2 + (y/2) H2O, with x and y shown as typed.
void balanceHydrocarbonCombustion(Dialogs& dialogs);
/// CnH(2n+1)OH + (3n/2) O2 ------> n CO2 + (n + 1) H2O, with n shown as typed.
void balanceAlcoholCombustion(Dialogs& dialogs);

}  // namespace kalimbra

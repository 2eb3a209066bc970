// The complex-number calculator: sum, product, quotient, modulus and argument of x + iy.
#pragma once

#include "core/dialogs.h"

namespace kalimbra {

/// z1 + z2 on 16-bit whole parts; questions titled "KALIMBRA PLUS".
void addComplex(Dialogs& dialogs);
/// z1 x z2 on 16-bit whole parts; questions with an empty title.
void multiplyComplex(Dialogs& dialogs);
/// z1 / z2, each part rounded to a whole number (halves to even); empty titles.
void divideComplex(Dialogs& dialogs);
/// |Z|, and its argument in the five directions it recognises, else its cosine and sine.
void modulusAndArgument(Dialogs& dialogs);

}  // namespace kalimbra

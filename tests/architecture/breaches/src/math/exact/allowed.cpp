// Allowed: the exact arithmetic of math uses GMP and its own headers.
#include <gmpxx.h>

#include "math/exact/exact_decimal.h"

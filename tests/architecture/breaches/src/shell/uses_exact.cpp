// Breach: the exact arithmetic is private to math.
#include "math/exact/exact_decimal.h"

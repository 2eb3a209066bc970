// Breach: core uses GMP.
#include <gmpxx.h>

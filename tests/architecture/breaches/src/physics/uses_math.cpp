// Breach: a subject uses another subject.
#include "math/math_window.h"
